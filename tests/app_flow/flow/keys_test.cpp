/*
 * Checks how settings and counters pass between the app's code and its two stores, remote texts
 * and local prefs. The remote tests register a text source, initialise the remote configuration
 * and then replace single texts, reading them back through the app's own helpers. The counter test
 * seeds the prefs before it creates the objects, because what they do with old values is the
 * point.
 */
#include <gtest/gtest.h>

#include "app_flow/analytics/composers.h"
#include "app_flow/analytics/gallery_analytics_model.h"
#include "app_flow/characters/additional_condition_data.h"
#include "app_flow/keys/pop_up_window_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/keys/remote_utility.h"
#include "services/prefs/local_prefs.h"
#include "support/remote_texts.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

TEST(NewPackPopUpSettings, AreBuiltInUntilTheRemoteOnesArrive) {
    Testing::TestHost host;
    const auto remote = Testing::RemoteTexts::Register();
    const PopUpUserSettings builtIn{UsedType::Start, {{UsedType::Start, {1, 3}}}};
    EXPECT_EQ(RemoteDataExtensions::GetNewPackPopUpMenu(), (PopUpWindowSettings{{{UserType::New, builtIn}}}));

    RemoteConfig::Initialize();
    EXPECT_FALSE(RemoteDataExtensions::GetNewPackPopUpMenu());

    // The number 2 is read as Start and "Game" by its name, so both spellings of the enum are
    // accepted; a record without ShowSettings gets an empty map.
    remote->Set(PrefsNames::NewPackPopUpSettings, R"({"UserSettings": {
        "New": {"UsedType": 2}, "Old": {"UsedType": "Game", "ShowSettings": {"Game": {"FirstShow": 4, "MaxShow": 5}}}}})");
    const PopUpWindowSettings expected{
        {{UserType::New, {UsedType::Start, {}}}, {UserType::Old, {UsedType::Game, {{UsedType::Game, {4, 5}}}}}}};
    EXPECT_EQ(RemoteDataExtensions::GetNewPackPopUpMenu(), expected);

    remote->Set(PrefsNames::NewPackPopUpSettings, "{");
    EXPECT_THROW(RemoteDataExtensions::GetNewPackPopUpMenu(), FormatError);
}

TEST(RemoteUtility, ChangesTheRecordOnlyWhenAllOfItCanBeRead) {
    Testing::TestHost host;
    const AppAnalyticsKey key("sc", "condition");
    const auto remote = Testing::RemoteTexts::Register();
    RemoteConfig::Initialize();
    AdditionalConditionData record;
    const auto read = [&](std::string text) {
        remote->Set(key, std::move(text));
        return RemoteUtility::InitializeClass(key, record);
    };

    EXPECT_FALSE(read("{}"));
    EXPECT_TRUE(host.Logged("RemoteConfig.GetString(" + key.ToString() + ") is Null or Empty"));
    host.ExpectError("exceptGames");
    // The first field is readable and the second is not, so a false flag afterwards shows that the
    // record took nothing from the half-read text.
    EXPECT_FALSE(read(R"({"conditionIsTrue": true, "exceptGames": 3})"));
    EXPECT_FALSE(record.conditionIsTrue);

    EXPECT_TRUE(read(R"({"conditionIsTrue": true, "exceptGames": ["cat"]})"));
    // The condition holds in general, but a listed id is excepted from it: cat fails, owl passes.
    EXPECT_FALSE(AdditionalDataExtensions::ConditionCheck(record, "cat"));
    EXPECT_TRUE(AdditionalDataExtensions::ConditionCheck(record, "owl"));
}

TEST(UsageCounters, TheGallerysStartFromZeroAndClearingsAddUp) {
    Testing::TestHost host;
    LocalPrefs::SetInt("GalleryAnalyticsModelscroll", 9);
    LocalPrefs::SetInt("AppClearNumber", 1);

    GalleryAnalyticsModel counters;
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelscroll"), 0);
    counters.SetCrossPromoClicks(1);
    // Setting the clicks leaves the stored value at 0; SetPaginations then writes both counters.
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelcrossPromoClicks"), 0);
    counters.SetPaginations(2);
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelcrossPromoClicks"), 1);
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelpaginations"), 2);

    InfoAnalytics().UpdateClearData();
    EXPECT_EQ(LocalPrefs::GetInt("AppClearNumber"), 2);
}

}  // namespace
}  // namespace Tavo::Plimsy
