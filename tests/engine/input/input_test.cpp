/*
 * Feeds simulated mouse, finger, stylus, key and stick events to a host and checks the input state
 * frame by frame. Events are queued through the driver and take effect when the host steps, so
 * several sent before one step arrive in the same frame. A press and its release are then spread
 * over successive frames so that neither is lost. The fixture reduces touches to pairs of id and
 * phase, in the order in which they are listed.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// The flags are held, wentDown and wentUp. A button counts as held in the frame it goes down, but
// not in the frame it goes up.
constexpr ButtonState Idle{}, WentDown{true, true, false}, Held{true, false, false}, WentUp{false, false, true};

class InputEvents : public testing::Test {
protected:
    void Step() { host.Step(); }

    static auto Phases() {
        std::vector<std::pair<int, TouchPhase>> phases;
        for (const Touch& touch : Input::Touches()) phases.emplace_back(touch.fingerId, touch.phase);
        return phases;
    }

    // Both sides are powers of two, so a position turned into a fraction of the window and back
    // stays exact and can be compared for equality. The host must stand before user, which refers
    // to a part of it.
    Testing::TestHost host{{.width = 1024, .height = 512}};
    Testing::InputDriver& user = host.user;
};

TEST_F(InputEvents, ClicksInsideOneFrameAreEachSeenInTheirOwnPlace) {
    user.MouseDown({10, 20});
    user.MouseMove({30, 40});
    user.MouseUp();
    user.MouseDown({50, 60});
    const struct {
        ButtonState button;
        Vector3 position;
    } frames[] = {{WentDown, {10, 20, 0}}, {WentUp, {30, 40, 0}}, {WentDown, {50, 60, 0}}, {Held, {50, 60, 0}}};
    // A second change of the same button waits for the next frame, and so do the events behind it.
    // The move and the release share the second frame, which is why the release is seen at 30, 40.
    for (const auto& [button, position] : frames) {
        Step();
        EXPECT_EQ(Input::MouseButton(0), button);
        EXPECT_EQ(Input::MousePosition(), position);
    }
}

TEST_F(InputEvents, TapsAndKeysInsideOneFrameAreStretched) {
    for (int i = 0; i < 2; ++i) {
        user.FingerDown({64, 64});
        user.FingerUp();
        user.KeyDown(Key::Escape);
        user.KeyUp(Key::Escape);
    }
    // Two taps take four frames, and the second tap gets id 0 again because the first has ended.
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) {
        Step();
        EXPECT_THAT(Phases(), ElementsAre(std::pair(0, phase)));
        EXPECT_EQ(Input::KeyState(Key::Escape), phase == Began ? WentDown : WentUp);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputEvents, TouchesKeepTheirIdsAndReuseFreeOnes) {
    user.FingerDown({64, 64}, 7);
    user.FingerDown({128, 64}, 3);
    Step();
    user.FingerCancel(7);
    user.FingerMove({144, 64}, 3);
    user.FingerMove({160, 96}, 3);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(std::pair(0, Canceled), std::pair(1, Moved)));
    // Both moves merge into one touch change: from 128, 64 to 160, 96 is 32, 32.
    EXPECT_EQ(Input::Touches()[1].deltaPosition, Vector2(32, 32));

    user.StylusDown({5, 5}, {0.5f, 1, 2});
    Step();
    // The stylus takes the freed id 0 but is listed last, so the order of touches is not the order
    // of ids.
    EXPECT_THAT(Phases(), ElementsAre(std::pair(1, Stationary), std::pair(0, Began)));
    EXPECT_THAT(Input::Touches()[1],
                testing::FieldsAre(0, Began, TouchType::Stylus, Vector2(5, 5), Vector2(0), 0.5f, 1.0f, 2.0f));
}

TEST_F(InputEvents, MousePositionFollowsATouchThatHoldsNoButton) {
    EXPECT_FALSE(Input::TouchSupported());
    user.FingerDown({64, 32});
    Step();
    EXPECT_TRUE(Input::TouchSupported());
    EXPECT_EQ(Input::MouseButton(0), WentDown);
    Input::SetTouchSimulatesMouse(false);
    // Turning the simulation off lets go of the button at once, without a step. The position goes
    // on following the finger.
    EXPECT_EQ(Input::MouseButton(0), Idle);

    user.FingerMove({128, 64});
    user.FingerUp();
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(128, 64, 0));

    user.Click({1, 1});
    EXPECT_FALSE(Input::TouchSupported());
}

TEST_F(InputEvents, WithoutMultiTouchASecondFingerIsNeverSeen) {
    Input::SetMultiTouchEnabled(false);
    user.FingerDown({64, 64}, 0);
    user.FingerDown({128, 64}, 1);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(std::pair(0, Began)));
    user.FingerUp(0);
    Step();
    // The second finger went down while the first was held, so it stays ignored even after the
    // first has lifted.
    user.FingerMove({160, 64}, 1);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputEvents, LosingFocusEndsEveryPress) {
    user.FingerDown({64, 64});
    user.MouseDown({1, 1}, 1);
    user.KeyDown(Key::Left);
    user.Stick({0, 1});
    Step();
    user.SetFocused(false);
    user.SetMinimized(true);
    Step();
    EXPECT_TRUE(!Application::HasFocus() && Application::IsPaused());
    // No release was sent for any of these presses; losing focus ends them. The touch is canceled
    // rather than ended.
    EXPECT_THAT(Phases(), ElementsAre(std::pair(0, Canceled)));
    EXPECT_EQ(Input::MouseButton(1), WentUp);
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_EQ(Input::Axis("Vertical"), 0);

    user.SetMinimized(false);
    user.SetFocused(true);
    user.CloseWindow();
    Step();
    EXPECT_TRUE(Application::HasFocus() && !Application::IsPaused() && Application::IsQuitRequested());
}

TEST_F(InputEvents, AxesAndSubmitComeFromKeyboardAndController) {
    const auto axes = [this] {
        Step();
        return Vector2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    };
    user.Stick({0.1f, 0.95f});
    // Near the centre the stick reads 0 and near the rim 1, so 0.1 and 0.95 become exact values.
    EXPECT_EQ(axes(), Vector2(0, 1));
    user.KeyDown(Key::Left);
    user.KeyDown(Key::PadDown);
    user.KeyDown(Key::PadConfirm);
    // The pressed direction wins over the stick, which still points up; adding the two would give
    // 0.
    EXPECT_EQ(axes(), Vector2(-1, -1));
    EXPECT_EQ(Input::VirtualButton("Submit"), WentDown);
    user.KeyDown(Key::PadRight);
    user.KeyDown(Key::Enter);
    // Left on the keyboard and right on the pad cancel out. Enter joins a Submit that is already
    // held, so it does not go down a second time.
    EXPECT_EQ(axes(), Vector2(0, -1));
    EXPECT_EQ(Input::VirtualButton("Submit"), Held);
}

}  // namespace
}  // namespace Tavo
