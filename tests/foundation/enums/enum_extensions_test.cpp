/*
 * Checks conversions between enum values, their names and language tags. Unknown names throw,
 * while an unknown language tag yields the caller's fallback and a log entry. The test host makes
 * that log visible.
 */
#include "foundation/enums/enum_extensions.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace Tavo::ToolKit::EnumExtensions {
namespace {

TEST(EnumExtensions, EveryLanguageComesBackFromItsTag) {
    using enum VornAppUILang;
    for (const VornAppUILang language : EnumValues<VornAppUILang>()) {
        // none has no tag of its own to come back from, so it returns as en.
        EXPECT_EQ(ConvertBCP47TagToVornAppLanguage(ToBCP47Tag(language)), language == none ? en : language);
    }
    EXPECT_EQ(ToXCodeLocalIdentifier(zh), "zh_CN");
    EXPECT_EQ(ToISO639_1(none), "uni");
}

TEST(EnumExtensions, ReadsExactNamesAndAnyNumber) {
    Testing::TestHost host;
    // A number is accepted even when no enumerator has it, but it then has no name to convert back
    // to.
    EXPECT_EQ(static_cast<int>(ConvertToEnum("42", VornAppStore::google)), 42);
    EXPECT_FALSE(ConvertToString(static_cast<VornAppStore>(42)));
    EXPECT_EQ(ConvertToString(VornAppStore::std), "std");
    EXPECT_THROW(ConvertToEnum<VornAppStore>("Apple"), std::invalid_argument);

    EXPECT_EQ(ConvertBCP47TagToVornAppLanguage("", VornAppUILang::ja), VornAppUILang::ja);
    // An empty tag takes the fallback silently; this has to be checked before the next call logs.
    EXPECT_FALSE(host.Logged("Can not convert"));
    EXPECT_EQ(ConvertBCP47TagToVornAppLanguage("pt-PT", VornAppUILang::ja), VornAppUILang::ja);
    EXPECT_TRUE(host.Logged("Can not convert 'ptPT' to Tavo.ToolKit.VornAppUILang Message:"));
    EXPECT_EQ(Platform(), VornAppPlatform::android);
}

}  // namespace
}  // namespace Tavo::ToolKit::EnumExtensions
