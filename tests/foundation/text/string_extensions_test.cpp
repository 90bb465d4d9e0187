/*
 * Checks line splitting, slicing by character and the conversion between times and text. The time
 * test replaces the clock's source first, because both stamping and the fallback of parsing read
 * from it.
 */
#include "foundation/text/string_extensions.h"

#include <gmock/gmock.h>

namespace Tavo::ToolKit::StringExtensions {
namespace {

using testing::ElementsAre;

TEST(StringExtensions, APairOfBreaksCountsAsOne) {
    // \n\r pairs up like \r\n, but \n\n is two breaks, so the text ends in two empty lines.
    EXPECT_THAT(SplitLines("a\r\nb\n\rc\rd\n\n"), ElementsAre("a", "b", "c", "d", "", ""));
    EXPECT_THAT(SplitLines("\na\n\nb\n", SplitOptions::DropEmpty), ElementsAre("a", "b"));
}

TEST(StringExtensions, SlicesWholeCharacters) {
    EXPECT_EQ(Slice("hello", -3), "llo");
    EXPECT_EQ(Slice("hello", 3, 1), "");
    EXPECT_EQ(Slice("привет", 1, -2), "рив");
}

TEST(StringExtensions, StampsLocalTimeAndReadsUtc) {
    using namespace std::chrono;
    const DateTime moment = sys_days(2020y / 1 / 2) + 3h + 4min + 5678ms;
    WallClock::SetSource([=] { return moment + 24h; }, 60min);
    EXPECT_EQ(WithTime("x"), "2020.01.03 04:04:05.678: x");
    EXPECT_EQ(ToUtcDateTime("2020.01.02 03:04:05.678"), moment);
    // Text that is not an exact stamp yields the current time.
    for (const char* other : {"2020-01-02", " 2020.01.02 03:04:05.678", "2020.01.02 03:04:05.678\n"})
        EXPECT_EQ(ToUtcDateTime(other), moment + 24h) << other;
}

}  // namespace
}  // namespace Tavo::ToolKit::StringExtensions
