/*
 * Turns analytics keys into text and back, and compares the results with tables of expected
 * values. Keys come from the factory functions, are printed with and without their store, and are
 * compared with what parsing the text gives. The last tests cover equality, the fixed legacy form
 * and a filter by position.
 */
#include <gtest/gtest.h>

#include "services/keys/analytics_key.h"

namespace Tavo::ToolKit {
namespace {

TEST(AnalyticsKey, JoinsItsFilledSlots) {
    // An empty type or store prints as "unknown", while an absent country prints nothing, so
    // AppAnalyticsKey("", "a", "") gives app_unknown_unknown_a.
    const struct {
        AnalyticsKey key;
        const char* text;
        const char* withoutStore;
    } cases[] = {
        {VrkAnalyticsKey("ss", "ssSrv"), "vrk_all_ss_ssSrv", "vrk_ss_ssSrv"},
        {VrkAnalyticsKey("ss", "ssSrv", true), "vrk_goo_ss_ssSrv", "vrk_ss_ssSrv"},
        {VrkAnalyticsKey("ss", "ssSrv", "ama"), "vrk_ama_ss_ssSrv", "vrk_ss_ssSrv"},
        {AppAnalyticsKey("", "a", ""), "app_unknown_unknown_a", "app_unknown_a"},
        {AppAnalyticsKey("t", "a").SetStore(VornAppStore::appletv).MarkAsTest().SetCountry(VornAppCountryCode::US),
         "test_app_all_t_a_US", "test_app_t_a_US"},
        {LegacyAnalyticsKey("SHELL_CONFIG"), "SHELL_CONFIG", "SHELL_CONFIG"},
    };
    for (const auto& [key, text, withoutStore] : cases) {
        EXPECT_EQ(key.ToString(), text);
        EXPECT_EQ(key.ToStringWithoutStore(), withoutStore);
    }
}

TEST(AnalyticsKey, ParsesOnlyThreeOrFourPiecesIntoSlots) {
    // An empty second piece equals a store that was not given. Five pieces, as in exp_app_all_t_a,
    // or two keep the whole text as a legacy key.
    const std::pair<const char*, AnalyticsKey> cases[] = {
        {"vrk_all_ss_ssSrv", VrkAnalyticsKey("ss", "ssSrv")},
        {"vrk__ss_ssSrv", VrkAnalyticsKey("ss", "ssSrv")},
        {"app_goo_gp_Button", AppAnalyticsKey("gp", "Button").SetStore()},
        {"exp_app_all_t_a", LegacyAnalyticsKey("exp_app_all_t_a")},
        {"vrk_ss", LegacyAnalyticsKey("vrk_ss")},
        {"", LegacyAnalyticsKey("")},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(StringExtensions::AsAnalyticsKey(text), key) << text;
}

TEST(AnalyticsKey, TellsAbsentFromEmptyAndKeepsLegacyKeysFixed) {
    EXPECT_NE(AppAnalyticsKey("t", "a").SetCountry(""), AppAnalyticsKey("t", "a"));
    // A store missing from the tuple prints as "unknown", not as the "all" that the factory
    // functions give.
    EXPECT_EQ(AnalyticsKey::Create(AnalyticsKeyTuple{"m", "t", "a", std::nullopt}).ToString(), "m_unknown_t_a");
    AnalyticsKey copy = LegacyAnalyticsKey("old");
    EXPECT_THROW(copy.SetStore(), std::logic_error);
}

TEST(AnalyticsKey, WhereIndexPicksByPosition) {
    std::string picked;
    for (const char c : AnalyticsKeyExtensions::WhereIndex(std::string("abcde"), [](int i) { return i % 2 == 0; }))
        picked += c;
    EXPECT_EQ(picked, "ace");
}

}  // namespace
}  // namespace Tavo::ToolKit
