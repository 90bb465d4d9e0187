/*
 * Tests the full-screen fade and the mark it sets in AppState while it runs. Fades are started
 * through the static calls of VnScreenFaderController or by an event, the host is stepped frame by
 * frame, and a corner pixel tells how far the cover has come. Parameters from one call stay as
 * working parameters for later calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/inject/container.h"
#include "services/app_state/app_state.h"
#include "services/settings/app_settings_inject.h"
#include "services/settings/prj_settings.h"
#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/fader/gui_inject.h"
#include "visual_toolkit/fader/screen_fader_controller.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using enum VornAppFadingMode;

TEST(EffectSettings, ComeFromTheContentOnceTheProjectIsKnown) {
    TestHost host;
    EXPECT_EQ(EffectSettings::GetEffectSettings()->fading.duration, 0.5f);

    const auto container = New<Container>();
    AppSettingsInjectExtension::DiAppSettings(*container).BindPrjSettings();
    GuiInjectExtension::DiGui(*container).BindGui();
    container->Start();
    EXPECT_TRUE(container->Resolve<EffectSettings>()->IsPackaged());
    container->Resolve<EffectSettings>()->fading.duration = 7;
    // The controller sees the changed duration because it uses the resolved settings object itself
    // and not a copy.
    EXPECT_EQ(VnScreenFaderController::Instance()->fadingParams.duration, 7);
}

/// A white screen.
class ScreenFader : public testing::Test {
protected:
    ScreenFader() {
        AddPixelCamera(Colors::White);
        state->SetEnabled(false);  // only its view mode is wanted, not the app's start-up
    }

    // Blue over white keeps the blue channel at 1 and lowers the other two by the alpha.
    testing::AssertionResult IsCovered(float alpha) { return LooksLike(ScreenPixel(60, 3), {1 - alpha, 1 - alpha, 1}); }

    // The host has to be declared before the state, because members are built in this order and
    // the state's object is created inside the running host.
    TestHost host{{.graphics = true, .width = 64, .height = 64}};
    Ref<AppState> state = SceneObject::Create("State")->AddComponent<AppState>();
};

TEST_F(ScreenFader, RunsLinearlyAndThenStopsOrHolds) {
    // Fifteen steps are a quarter of a second. With a colour alpha of 0.8, fading in leaves 0.8 *
    // 0.75 = 0.6 and fading out has reached 0.8 * 0.25 = 0.2. After 65 steps the second is over,
    // and OutContinued alone keeps its cover.
    const struct {
        VornAppFadingMode mode;
        float afterAQuarter, afterwards;
    } cases[] = {{In, 0.6f, 0}, {InContinued, 0.6f, 0}, {OutContinued, 0.2f, 0.8f}, {Out, 0.2f, 0}};
    for (const auto& [mode, afterAQuarter, afterwards] : cases) {
        SCOPED_TRACE(EnumName(mode));
        VnScreenFaderController::Run({.duration = 1, .mode = mode, .color = {0, 0, 1, 0.8f}});
        host.Step(15);
        Screenshot("fader");
        EXPECT_TRUE(IsCovered(afterAQuarter));
        EXPECT_TRUE(state->IsShowFadingView());
        host.Step(50);
        EXPECT_TRUE(IsCovered(afterwards));
        EXPECT_FALSE(state->IsShowFadingView());
    }
}

TEST_F(ScreenFader, MessagesUseTheWorkingParameters) {
    VnScreenFaderController::Run({.duration = 0, .mode = Out, .color = Colors::Blue});
    host.Step();
    EXPECT_TRUE(IsCovered(1)) << "a fade without length shows its end";

    VnScreenFaderController::Run(Out, 2);
    // The event carries just a mode; the length of 2 and the blue come from the calls before.
    // After 30 of 120 steps the cover is down to 0.75.
    EventBus::Broadcast("vn_uiRunFading", In);
    host.Step(30);
    EXPECT_TRUE(IsCovered(0.75f));

    // Stopping clears the mark and the listener at once, but the cover fades on: 60 of 120 steps
    // leave 0.5.
    VnScreenFaderController::Stop();
    host.Step(30);
    EXPECT_FALSE(state->IsShowFadingView());
    EXPECT_FALSE(EventBus::HasListener("vn_uiRunFading"));
    EXPECT_TRUE(IsCovered(0.5f));
}

TEST_F(ScreenFader, AFadeThatIsCutShortLeavesNoMark) {
    VnScreenFaderController::Run(Out, 1);
    // The new fade replaces one that had set the mark, so it must clear it although it does not
    // manage the mark itself.
    VnScreenFaderController::Run({.isAutoSetUIViewMode = false});
    EXPECT_FALSE(state->IsShowFadingView());
    VnScreenFaderController::Run(Out, 1);
    EXPECT_FALSE(state->IsShowFadingView()) << "the working parameters would never clear it";
}

TEST_F(ScreenFader, ADroppedRequestLeavesNoMark) {
    // An empty template yields no fader to run the request, so nothing would ever finish and clear
    // a mark. Both forms of Run must therefore leave it unset.
    host.WriteContent("UI/VnScreenFader.template.json", "{}");
    VnScreenFaderController::Run(Out, 1);
    EXPECT_FALSE(state->IsShowFadingView());
    VnScreenFaderController::Run(FadingParams());
    EXPECT_FALSE(state->IsShowFadingView());
}

}  // namespace
}  // namespace Tavo::ToolKit
