/*
 * The overlay is tested through simulated taps and through its log. One test feeds it tap
 * sequences that should or should not open the main window, the other logs messages with and
 * without a tag and asks the log window which of them it would show.
 */
#include <gtest/gtest.h>

#include "legacy_app/debug/debug_windows.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit::Legacy {
namespace {

TEST(DebugOverlay, OpensAtThreeQuickTapsHereThereAndHere) {
    Testing::TestHost host;
    const auto overlay = SceneObject::Create()->AddComponent<DebugGUI>();
    // The numbers are x positions, and the pause comes before each tap. 130 is too near to 100 to
    // count as "there", and 300 does not come back to the start. In the last row the tap at 500 is
    // ignored because the latest three, 100, 200 and 100, fit.
    const struct {
        std::vector<float> taps;
        double pause;
        bool opens;
    } cases[] = {{{100, 200, 105}, 0.9, true},
                 {{100, 200, 105}, 1.5, false},
                 {{100, 130, 100}, 0, false},
                 {{100, 200, 300}, 0, false},
                 {{500, 100, 200, 100}, 0, true}};
    for (const auto& [taps, pause, opens] : cases) {
        overlay->wndMain->Hide();
        // Two seconds are longer than the 1.5 that already breaks a sequence, so taps of the
        // previous case cannot count in this one.
        host.StepSeconds(2);
        for (const float x : taps) {
            host.StepSeconds(pause);
            host.user.Tap({x, 100});
        }
        EXPECT_EQ(overlay->wndMain->IsVisible(), opens) << testing::PrintToString(taps) << pause;
    }
}

TEST(DebugOverlay, RecordsMessagesWithTheirTagsAndFiltersThem) {
    Testing::TestHost host({.graphics = true, .development = true, .sceneList = "skinning"});
    host.Step(80);
    Testing::Screenshot("legacy_skinning");
    const auto overlay = DebugGUI::Instance();
    DebugGUI::ClearLogs();
    // The tag reaches the warning but no longer holds for "plain", which is why the filter below
    // tells them apart.
    DebugGUI::LogTag = "net";
    EngineLog::Warning("tagged");
    DebugGUI::NinjaLog("unseen");
    EngineLog::Info("plain");
    const auto logs = DebugGUI::logs();
    ASSERT_EQ(logs.size(), 2u);

    overlay->InitWindows(true);
    overlay->wndLogs->Show();
    host.Step(10);
    Testing::Screenshot("legacy_overlay");

    overlay->wndLogs->filterTag = "net";
    EXPECT_TRUE(overlay->wndLogs->Shows(logs[0]) && !overlay->wndLogs->Shows(logs[1]));
    // Hiding warnings outweighs the filter: the entry still has the right tag.
    LogsWindow::hide_Warnings = true;
    EXPECT_FALSE(overlay->wndLogs->Shows(logs[0]));
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
