/*
 * Checks how mouse, fingers and stylus become one pointer, which messages that pointer sends to
 * the objects under it, and how rays and the virtual mouse relate to it. Gestures change the
 * simulated devices, a host step lets the pointer read them, and the probes then hold the messages
 * and the state seen late in that frame. Expectations are tied to frames, so adding or removing a
 * step changes what a test proves.
 */
#include "interaction/input/input_mt.h"

#include "engine/core/event_bus.h"
#include "engine/physics/colliders_3d.h"
#include "interaction/input/mouse_emulator.h"
#include "interaction/input/pointer_scene.h"

namespace Tavo::ToolKit {
namespace {

constexpr Vector2 OnA{128, 128}, OnB{384, 128}, OnNothing{768, 384};

class Pointer : public PointerScene {
protected:
    static Vector2 Position() { return PointerProbe::position; }

    // These initializers run after the base constructor, so the host and the pointer exist before
    // the squares are made.
    Ref<SceneObject> a = Square("a", OnA);
    Ref<SceneObject> b = Square("b", OnB);
};

TEST_F(Pointer, MouseAndFingerSendTheSameMessages) {
    std::string highlights;
    EventBus::Subscribe<Ref<SceneObject>, Ref<SceneObject>>(
        "OnHightlightChange", [&](const auto&, const auto& next) { highlights += next ? next->Name() : "-"; });
    for (const auto gesture : {&Testing::InputDriver::Drag, &Testing::InputDriver::Swipe}) {
        (user.*gesture)(OnA, OnA, 2);
        EXPECT_EQ(Messages(), "a.Enter a.Down a.UpAsButton a.Up ");
        // A gesture of two moves gives three drag messages and one of a single move gives two. The
        // exchange resets the counter for the next gesture.
        EXPECT_EQ(std::exchange(a->GetComponent<MessageProbe>()->drags, 0), 3);
        (user.*gesture)(OnA, OnB, 1);
        EXPECT_EQ(Messages(), "a.Down a.Exit b.Enter a.Up ");
        EXPECT_EQ(std::exchange(a->GetComponent<MessageProbe>()->drags, 0), 2);
        (user.*gesture)(OnNothing, OnB, 1);
        // The press began over nothing, so b is only left and entered again and gets no Down or
        // Up.
        EXPECT_EQ(Messages(), "b.Exit b.Enter ");
        // Moves the pointer off b and discards the resulting messages, so that the second gesture
        // also begins with a.Enter.
        user.Tap(OnNothing);
        Messages();
    }
    EXPECT_EQ(highlights, "ab-b-ab-b-");
}

TEST_F(Pointer, ANewerFingerTakesOverThroughARelease) {
    user.FingerDown(OnA, 0);
    EXPECT_EQ(MessagesAfterStep(), "a.Enter a.Down ");
    user.FingerDown(OnB, 1);
    // A takeover needs two frames. In the first the pointer is released while still at the old
    // finger's position; in the second it jumps to the new finger and presses there.
    EXPECT_EQ(MessagesAfterStep(), "a.Up ");
    EXPECT_TRUE(PointerProbe::up);
    EXPECT_EQ(Position(), OnA);
    EXPECT_EQ(MessagesAfterStep(), "a.Exit b.Enter b.Down ");
    user.FingerCancel(1);
    host.Step(2);
    // Finger 0 is still down, yet the pointer does not fall back to it after the newer finger is
    // cancelled.
    EXPECT_FALSE(PointerProbe::held);
    EXPECT_FALSE(InputMT::DragObject());
}

TEST_F(Pointer, ModeAndConditionChooseTheFinger) {
    using enum TrackingMode;
    using enum SwitchingCondition;
    // The first finger always lands on a, and takesOver says whether the pointer then moves to the
    // second. The last flag says whether the pointer is still held once the first finger lifts:
    // with Any it stays at a but remains held by the second finger, whereas with First it is
    // released.
    const struct {
        TrackingMode mode;
        SwitchingCondition condition;
        Vector2 second;
        bool takesOver, heldAfterFirstLifts;
    } cases[] = {
        {Last, Always, OnNothing, true, true}, {Last, OnCollider, OnNothing, false, false},
        {Last, OnCollider, OnB, true, true},   {Last, NotWhileDrag, OnB, false, false},
        {First, Always, OnB, false, false},    {Any, Always, OnB, false, true},
        {Engine, Always, OnB, true, true},
    };
    for (int row = 0; const auto& [mode, condition, second, takesOver, heldAfterFirstLifts] : cases) {
        SCOPED_TRACE(row++);
        InputMT::trackingMode = mode;
        InputMT::switchingCondition = condition;
        user.FingerDown(OnA, 0);
        host.Step();
        user.FingerDown(second, 1);
        // Two frames, because a takeover spends the first one on the release.
        host.Step(2);
        EXPECT_EQ(Position(), takesOver ? second : OnA);
        user.FingerUp(0);
        host.Step(2);
        EXPECT_EQ(PointerProbe::held, heldAfterFirstLifts);
        user.FingerUp(1);
        host.Step(2);
    }
}

TEST_F(Pointer, OnlyAStylusReportsItsOwnPressureAndAngles) {
    const auto pose = [] { return PointerProbe::pose; };
    user.StylusDown(OnA, {0.25f, 0.5f, 2});
    host.Step();
    EXPECT_EQ(pose(), Vector3(0.25f, 0.5f, 2));
    user.StylusUp();
    host.Step();
    // Without a stylus the pose falls back to full pressure, an upright altitude of Pi / 2 and an
    // azimuth of 0.
    EXPECT_EQ(pose(), Vector3(1, Pi / 2, 0));

    user.KeyDown(Key::LeftControl);
    user.Wheel(30);
    host.Step();
    InputMT::EmulatePressureAndAngle();
    user.MouseDown(OnA);
    host.Step();
    EXPECT_EQ(pose(), Vector3(2, Pi / 2, 0));
}

// Button 0 joins while button 1 is held: the objects get no second Down, although the button
// itself reads as newly pressed. Once a is destroyed the release has no receiver, but it is still
// reported.
TEST_F(Pointer, ASecondButtonIsNoNewPressAndADestroyedObjectEndsItsDrag) {
    user.MouseDown(OnA, 1);
    EXPECT_EQ(MessagesAfterStep(), "a.Enter a.Down ");
    user.MouseDown(OnA, 0);
    EXPECT_EQ(MessagesAfterStep(), "");
    EXPECT_TRUE(InputMT::GetMouseButtonDown(0));
    EXPECT_FALSE(InputMT::GetMouseButtonDown(true) || InputMT::GetMouseButton(3) || InputMT::GetMouseButton(-1));
    DestroyImmediately(a);
    user.MouseUp(0);
    user.MouseUp(1);
    EXPECT_EQ(MessagesAfterStep(), "");
    EXPECT_TRUE(InputMT::GetMouseButtonUp(true));
}

Routine ReadAtEveryFramesEnd() {
    for (;;) {
        co_await EndOfFrame();
        InputMT::mousePosition();
    }
}

// The endless routine reads the pointer at the end of each frame, which must not swallow a press
// or release that the next frame should deliver. After Quit the last position can still be read.
TEST_F(Pointer, AReaderAtTheEndOfTheFrameLosesNoTap) {
    Routines::Start(*a, ReadAtEveryFramesEnd());
    host.Step(2);
    user.Tap(OnA);
    EXPECT_EQ(Messages(), "a.Enter a.Down a.UpAsButton a.Up ");
    host.Quit();
    EXPECT_EQ(Vector2(InputMT::mousePosition()), OnA);
}

// The routine writes through the pointer one frame later, so the caller's variable has to live at
// least that long.
Routine ReadInTheNextFrame(bool* held) {
    co_await NextFrame();
    *held = InputMT::GetMouseButton(0);
}

// This is a plain TEST because the PointerScene fixture creates the pointer and runs ten frames,
// and the start could no longer be seen.
TEST(PointerStart, CentresThePointerAndReadsItAgainOnceItsFirstFrameHasEnded) {
    Testing::TestHost host({.width = 1024, .height = 512});
    host.Spawn(R"({"tag": "MainCamera", "position": [512, 256, -100], "components": {"Camera": {"size": 256}}})");
    host.user.MouseDown({100, 200});
    host.Step();
    bool held = false;
    Routines::Start(*host.Spawn("{}"), ReadInTheNextFrame(&held));
    SceneObject::Create("probe")->AddComponent<PointerProbe>();
    host.Step();
    ASSERT_TRUE(held) << "the first reader makes the pointer and reads the mouse";
    EXPECT_EQ(PointerProbe::position, Vector2(100, 200));
    host.Step();
    // This is the centre of the 1024 by 512 screen. The real mouse position, read one frame
    // earlier, returns one frame later.
    EXPECT_EQ(PointerProbe::position, Vector2(512, 256)) << "it starts in this frame, whose count is still the first";
    host.Step();
    EXPECT_EQ(PointerProbe::position, Vector2(100, 200));
}

TEST_F(Pointer, CamerasPreferenceAndUiDecideWhatIsHit) {
    RaycastUtility cast;
    const auto hit = [&] { return cast.Raycast({OnA, 0}); };
    // The box is 2 deep around z = 1, so its front lies at z = 0, level with the square, and the
    // box wins the tie. Moved by 5 it is farther away, and the square wins until 3D colliders are
    // preferred.
    const auto box = host.Spawn(R"({"position": [128, 128, 1], "components": {"BoxCollider": {"size": [9, 9, 2]}}})");
    EXPECT_EQ(hit(), box) << "equally near";
    box->transform().Translate({0, 0, 5});
    EXPECT_EQ(hit(), a);
    cast.Preference = RaycastPreference::Collider3D;
    EXPECT_EQ(hit(), box);

    // A camera drawn on top that sees no layers still blocks the ray. It lets the ray through when
    // its viewport misses the point, as the right half does for x = 128, or when it clears
    // nothing.
    const auto top =
        host.Spawn(R"({"components": {"Camera": {"depth": 1, "cullingMask": 0}}})")->GetComponent<Camera>();
    EXPECT_FALSE(hit());
    top->SetViewport({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(hit(), box);
    top->SetViewport({0, 0, 1, 1});
    top->SetClearMode(ClearMode::Nothing);
    EXPECT_EQ(hit(), box);

    CoverWithUi();
    user.FingerDown(OnNothing);
    host.Step(2);
    EXPECT_EQ(hit(), box);
    cast.CheckTouchOverUI = true;
    EXPECT_FALSE(hit());
}

TEST_F(Pointer, TheVirtualMouseFollowsTheUserUntilAScriptTakesIt) {
    const auto mouse = MouseEmulator::Instance();
    user.FingerDown(OnA);
    host.Step();
    // Asked twice because reading the press must not use it up.
    EXPECT_TRUE(mouse->GetButtonDown(0) && mouse->GetButtonDown(0));
    EXPECT_LT(Distance(Vector2(mouse->GetPos()), OnA), 0.01f);
    user.FingerUp();
    user.Click(OnB, 2);
    EXPECT_LT(Distance(Vector2(mouse->GetPos()), OnA), 0.01f) << "the middle button does not move it";

    mouse->UserInput = false;
    mouse->SetButton(0, true);
    mouse->SetButtonDelta(0, 5);
    mouse->SetPos({1, 2, 3});
    user.Tap(OnB);
    EXPECT_TRUE(mouse->GetButton(0) && mouse->GetButtonDown(0));
    EXPECT_EQ(mouse->GetPos(), Vector3(1, 2, 3));
    mouse->UserInput = true;
    // Handing the mouse back to the user ends the press that the script had set, without waiting
    // for a step.
    EXPECT_TRUE(mouse->GetButtonUp(0));
}

}  // namespace
}  // namespace Tavo::ToolKit
