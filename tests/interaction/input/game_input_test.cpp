/*
 * Runs each kind of game input against simulated fingers, mouse and keys, and compares the events
 * it raises, in order, with one expected string. The fixture's handlers append a word per event to
 * a shared static log, while a component in the scene ticks the input every frame. Reading the log
 * also empties it, so an expectation covers only what has happened since the previous read.
 */
#include <vector>

#include "engine/core/time.h"
#include "interaction/input/legacy_input.h"
#include "interaction/input/pointer_scene.h"
#include "interaction/input/raw_inputs.h"

namespace Tavo::ToolKit {
namespace {

// The squares are 100 pixels wide, so the tile ends at x = 178 and the other begins at 334. A
// finger moved by 100 from the tile's centre stands at 228, over neither.
constexpr Vector2 OnTile{128, 128}, OnOther{384, 128};

/// Ticks a game input, as the container does.
class Ticker : public Component {
public:
    Ref<IGameInput> input;

private:
    void EachFrame() override { input->Tick(); }
};

class GameInput : public PointerScene {
protected:
    GameInput() {
        InputMT::switchingCondition = SwitchingCondition::Always;
        Square("tile", OnTile);
        Square("other", OnOther);
    }

    template <class Kind>
    void Use() {
        input = New<Kind>(InputData{0.15f, 30, 1, 1});
        SceneObject::Create()->AddComponent<Ticker>()->input = input;
        // The handler keeps its own copy of the event word because it outlives this call. A name
        // is added only if there is a first 2D hit, so a press on nothing logs a bare "down ".
        const auto note = [](std::string event) {
            return [event](IGameInput&, const auto& args) {
                events += event + (args.Hit2D[0] ? ":" + args.Hit2D[0].transform->Name() : "") + " ";
            };
        };
        input->OnFingerDown.Subscribe(note("down"));
        input->OnClick.Subscribe(note("click"));
        input->OnFingerUp.Subscribe(note("up"));
        input->OnDrag.Subscribe([](IGameInput&, const DragEventArgs&) { events += "drag "; });
        input->OnBackButtonDown.Subscribe([] { events += "back "; });
        input->SetEnabled(true);
    }

    static std::string Events() { return std::exchange(events, {}); }

    static inline std::string events;
    Ref<IGameInput> input;
};

TEST_F(GameInput, TellsClicksFromSlowTapsAndDrags) {
    Use<LegacyInput>();
    // Each path holds offsets from the tile's centre, one per frame. The limit of 30 given in Use
    // must be exceeded, so 30 still clicks and 30.5 drags. The wiggle ends at offset 0 but has
    // travelled 16 + 16 = 32, hence its single drag.
    const struct {
        const char* what;
        std::vector<float> path;
        const char* events;
    } cases[] = {
        {"a tap", {}, "down:tile click:tile up:tile "},
        {"a slow tap", std::vector<float>(9, 0), "down:tile up:tile "},
        {"exactly the drag distance", {30}, "down:tile click:tile up:tile "},
        {"just beyond it", {30.5f, 30.5f}, "down:tile drag drag up:tile "},
        {"a wiggle that comes back", {16, 0}, "down:tile drag up:tile "},
        {"off the tile", {100}, "down:tile drag up "},
    };
    for (const auto& [what, path, expected] : cases) {
        user.FingerDown(OnTile);
        host.Step();
        for (const float x : path) {
            user.FingerMove(OnTile + Vector2(x, 0));
            host.Step();
        }
        user.FingerUp();
        host.Step();
        EXPECT_EQ(Events(), expected) << what;
    }

    Time::SetScale(0);
    user.Drag(OnTile, OnTile, 30);
    EXPECT_EQ(Events(), "down:tile click:tile up:tile ") << "game time stands still";
}

TEST_F(GameInput, ATapBesideARestingFingerReachesItsOwnObject) {
    Use<LegacyInput>();
    user.FingerDown(OnOther, 1);
    host.StepSeconds(1);
    user.Swipe(OnTile, OnTile, 3);
    // The first finger never lifts. Its "up" comes from the second finger taking over, and there
    // is no click because it has rested for a second.
    EXPECT_EQ(Events(), "down:other up:other down:tile click:tile up:tile ");
}

TEST_F(GameInput, OnlyTheBackKeyWorksWhileOffOrOverUi) {
    Use<LegacyInput>();
    input->SetEnabled(false);
    user.Tap(OnTile);
    user.Press(Key::Escape);
    input->SetEnabled(true);
    const auto ui = CoverWithUi();
    host.Step();
    user.Tap(OnTile);
    user.Click(OnTile);
    user.Press(Key::Escape);
    // One "back" comes from the press while disabled, the other from the press under the UI; the
    // taps and the click add nothing.
    EXPECT_EQ(Events(), "back back ");

    DestroyImmediately(ui);
    DestroyImmediately(Camera::Main());
    user.Tap(OnTile);
    EXPECT_EQ(Events(), "down click up ") << "without a camera";
}

TEST_F(GameInput, TheRawMouseEndsADragWithoutAnEvent) {
    Use<EditorInput>();
    user.Click(OnTile);
    user.Drag(OnTile, OnOther, 2);
    user.Press(Key::Escape);
    // Nothing follows the two drags: here neither the release nor Escape is logged.
    EXPECT_EQ(Events(), "down:tile click:tile up:tile down:tile drag drag ");
}

TEST_F(GameInput, RawTouchesIgnoreOtherFingersUntilTheThirdTap) {
    Use<MobileInput>();
    user.FingerDown(OnOther, 1);
    host.Step();
    user.Tap(OnTile);
    // The tap before this pause no longer counts. Otherwise the second of the next two taps would
    // already be the third and would be logged.
    host.StepSeconds(5.1);
    user.Tap(OnTile);
    user.Tap(OnTile);
    EXPECT_EQ(Events(), "down:other ");
    user.Tap(OnTile);
    EXPECT_EQ(Events(), "down:tile click:tile up:tile ");
}

TEST_F(GameInput, RawTouchesRecoverFromAReleaseThatTheyMissed) {
    Use<MobileInput>();
    user.FingerDown(OnOther);
    host.Step();
    input->SetEnabled(false);
    user.FingerUp();
    host.Step(2);
    input->SetEnabled(true);
    // Gives the enabled input a frame without touches, in which it can drop the finger whose
    // release it missed. No "up:other" is made up for it.
    host.Step();
    user.Tap(OnTile);
    EXPECT_EQ(Events(), "down:other down:tile click:tile up:tile ");
}

}  // namespace
}  // namespace Tavo::ToolKit
