/*
 * Tests the play screen, where a character performs and buttons for the next step slide in
 * afterwards, and the players that can run such a show from a scenario, a timeline or fireworks.
 * PlayScreen wires the real module to a puppet whose show ends when the test says so, then reads
 * the buttons by name and place. Playables calls the players directly and counts their callbacks.
 * Much of it concerns when and how often an end is reported, above all after a stop, a second play
 * or an unload.
 */
#include "app_flow/play/play_factory.h"
#include "app_flow/play/play_main_window.h"
#include "app_flow/play/playable_fireworks.h"
#include "app_flow/playables/drawn_scenario_player.h"
#include "app_flow/playables/playable_scenario_player.h"
#include "engine/platform/screen.h"
#include "engine/scene/search.h"
#include "engine/ui/rect_transform.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "interaction/audio/audio_controller.h"
#include "scenario/commands/scenario_stages_end.h"
#include "screen_fixture.h"
#include "support/fireworks_fixture.h"
#include "support/remote_texts.h"
#include "support/scenario_fixture.h"

namespace Tavo::Plimsy {
namespace {

class PlayScreen : public ScreenFixture {
protected:
    // The shipped button list becomes the entity that the data manager hands out, so it has to be
    // in place before Open builds the module.
    explicit PlayScreen(const Testing::TestOptions& options = {}) : ScreenFixture(options) { entities->only = buttons; }

    // Without a character the screen makes its own from the puppet content. With one it plays that
    // very object.
    void Open(const Ref<SceneObject>& drawnCharacter = nullptr) {
        const auto model = services.Create<PlayModel>();
        model->Update(CategoryType::Pets, "puppet", Colors::White, drawnCharacter);
        factory = New<PlayFactory>(model);
        const auto controller = factory->CreateModule();
        window = gui->CreateWindow<PlayMainWindow>(WindowType::PlayMain);
        window->SetCommand(command);
        New<PlayModuleMediator>(controller, window);
    }

    // Waits a second for the sliding, then lists the visible buttons in child order, each name
    // followed by a space.
    std::string ButtonsOnScreen() {
        host.StepSeconds(1);
        std::string names;
        for (const auto& button : window->transform().Children()) {
            // A waiting button can be active and yet parked beyond the right edge, so its position
            // has to be checked as well.
            if (button->sceneObject().ActiveSelf() && ScreenPoint(*button).x < Screen::Size().x)
                names += button->Name() + " ";
        }
        return names;
    }

    Ref<PlayModuleButtonEntity> buttons =
        New<PlayModuleButtonEntity>(Resources::Load<PlayModuleButtonDataHolder>("Data/PlayModuleButtonDataHolder"));
    Ref<PlayFactory> factory;
    Ref<PlayMainWindow> window;
};

TEST_F(PlayScreen, ButtonsComeAfterEachShow) {
    Open();
    const auto puppet = FindComponent<Puppet>();
    EXPECT_EQ(ButtonsOnScreen(), "Home ");
    // Runs the callback that the screen passed to Play, which is what ends the show here.
    puppet->end();
    EXPECT_EQ(ButtonsOnScreen(), "Home Restart Redraw Next ");

    Tap(window, "Restart");
    // Restart plays the same puppet again but does not initialise it a second time.
    EXPECT_EQ(puppet->calls, "initialize play play ");
    EXPECT_EQ(ButtonsOnScreen(), "Home ");

    for (const char* button : {"Redraw", "Next", "Home"}) {
        puppet->end();
        // The buttons have to slide in before one can be tapped.
        host.StepSeconds(1);
        Tap(window, button);
    }
    // The back key leads to the gallery just as Home does, hence ToGallery twice at the end.
    input->OnBackButtonDown();
    using enum ModuleExitType;
    EXPECT_EQ(command->exits, (Exits{ToDraw, ToNextDraw, ToGallery, ToGallery}));
}

TEST_F(PlayScreen, PlaysTheVeryObjectThatWasDrawnAndEndsIt) {
    const auto drawn = host.Spawn(R"({"name": "Drawn", "components": {"Puppet": {}}})");
    Open(drawn);
    EXPECT_EQ(FindComponents<Puppet>().size(), 1u);
    EXPECT_EQ(drawn->GetComponent<Puppet>()->calls, "initialize play ");
    // The spawned object has no CharacterDrawScale. That is logged, and the show runs all the
    // same.
    EXPECT_TRUE(host.Logged("Drawn is missing drawScale!!!"));
    // Dispose destroys the character even though it was handed in from outside.
    factory->Dispose();
    host.Step();
    EXPECT_FALSE(drawn);
}

TEST_F(PlayScreen, CharacterWithoutAShowStillLeadsOn) {
    host.ExpectError("no show");
    // An empty object has nothing that can be played. The error is logged and the buttons come
    // anyway, so the screen is no dead end.
    Open(host.Spawn("{}"));
    host.StepSeconds(1);
    EXPECT_EQ(ButtonsOnScreen(), "Home Restart Redraw Next ");
}

TEST_F(PlayScreen, OnlyAUsableRemoteListReplacesTheButtons) {
    // The order matters. An empty text keeps the shipped buttons, and the list after it, which
    // mixes a name with a number, drops Restart. An empty list, an unknown name, broken JSON and
    // an object then leave that last usable list standing. Home stays throughout although the list
    // does not name it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Home Restart Redraw Next "}, {R"(["Next", 1])", "Home Redraw Next "},
        {"[]", "Home Redraw Next "},       {R"(["Nxet"])", "Home Redraw Next "},
        {"[2", "Home Redraw Next "},       {"{}", "Home Redraw Next "},
    };
    const auto remote = Testing::RemoteTexts::Register();
    RemoteConfig::Initialize();
    Open();
    for (const auto& [text, expected] : cases) {
        remote->Set(buttons->buttonKey, text);
        buttons->UpdateRemote();
        // The screen stays open for all cases, so the show is ended anew each time to make it
        // choose its buttons after the update.
        FindComponent<Puppet>()->end();
        EXPECT_EQ(ButtonsOnScreen(), expected) << text;
    }
}

class PlayScreenOnALongPhone : public PlayScreen {
protected:
    PlayScreenOnALongPhone() : PlayScreen({.width = 2400, .height = 1080}) {}

    /// On the screen, of the button's left (-1) or right (1) edge.
    float Edge(std::string_view name, float side) {
        // Half the width is taken in the button's own space and then transformed, so any scaling
        // is included before the camera turns it into pixels.
        const auto button = window->transform().Find(name)->GetComponent<RectTransform>();
        const Vector3 edge = button->transform().TransformPoint({side * button->SizeDelta().x / 2, 0, 0});
        return Camera::Main()->WorldToScreen(edge).x;
    }
};

TEST_F(PlayScreenOnALongPhone, ButtonsWaitOutOfSightAndThenKeepClearOfTheNotch) {
    constexpr float Notch = 120;
    Open();
    host.Step();
    EXPECT_GT(Edge("Home", -1), Notch);
    // The left edge is beyond the screen's width of 2400, so no part of the button shows while it
    // waits.
    EXPECT_GT(Edge("Next", -1), 2400);
    FindComponent<Puppet>()->end();
    EXPECT_EQ(ButtonsOnScreen(), "Home Restart Redraw Next ");
    // The right edge has to stay below 2280, which is the width less the notch.
    EXPECT_LT(Edge("Next", 1), 2400 - Notch);
}

class Playables : public ScreenFixture {
protected:
    /// A character whose child "Scenario" holds the text.
    Ref<SceneObject> Character(std::string_view components, std::string_view text = "") {
        // Braces of the JSON are doubled because fmt::format takes single ones for placeholders.
        // The triple ones put the components inside a pair of real braces.
        const auto character = host.Spawn(fmt::format(R"({{"components": {{{}}}, "children": [
            {{"name": "Scenario", "active": false, "components": {{"ScenarioPlayer": {{}}}}}},
            {{"name": "Prop", "active": false}}]}})",
                                                      components));
        // The child is inactive, so the search has to include inactive objects. Only the source
        // code is taken from the player made for the text.
        character->GetComponentInChildren<ScenarioPlayer>(true)->SourceCode = Testing::MakePlayer(text)->SourceCode;
        return character;
    }

    int ends = 0;
    const Action countEnd = [this] { ++ends; };
};

TEST_F(Playables, DrawingCountsItsPartsAndEndsOnce) {
    // The parts change at 0 and 1 seconds and the script ends at 2. The checks at 0.75, 1.5 and
    // 2.5 seconds keep clear of these moments.
    const auto drawn = Character(R"("DrawnScenarioPlayer": {"drawScenario": "@Scenario"})",
                                 "set [draw] 1\nwait 1\nset [draw] 2\nwait 1\nend")
                           ->GetComponent<IDrawn>();
    EXPECT_EQ(drawn->GetDrawnParts(), 0);
    drawn->StartDraw(countEnd);
    for (const int parts : {1, 2}) {
        host.StepSeconds(0.75);
        EXPECT_EQ(drawn->GetDrawnParts(), parts);
    }
    host.StepSeconds(1);
    EXPECT_EQ(ends, 1);
    // A scenario end sent later by anyone must not report the finished drawing again.
    ScenarioStagesEnd::SendScenarioEnd();
    EXPECT_EQ(ends, 1);
}

TEST_F(Playables, ScenarioShowReportsOncePerPlayAndIgnoresAnOlderEnd) {
    // Setting this variable during a play ends the show, long before the wait of 100 is over. Here
    // it is set before the first play, and the second play finds it left over from the first.
    // Neither may count as an end.
    ScenarioPlayer::SetVar("[t]", "0");
    const auto show =
        Character(R"("PlayableScenarioPlayer": {"playScenario": "@Scenario"})", "wait 100")->GetComponent<IPlayable>();
    for (const int round : {1, 2}) {
        show->Play(countEnd);
        host.Step(3);
        EXPECT_EQ(ends, round - 1);
        ScenarioPlayer::SetVar("[t]", "0");
        host.Step(3);
        EXPECT_EQ(ends, round);
    }
}

TEST_F(Playables, TimelineShowEndsByItselfOrWhenStopped) {
    const auto character = Character(R"("TimelinePlayer": {"timeline": {"type": "Timeline", "duration": 1}},
        "PlayableTimeLine": {"director": "@.", "objectsToEnable": ["@Prop"]})");
    const auto show = character->GetComponent<IPlayable>();
    const SceneObject& prop = character->transform().Find("Prop")->sceneObject();

    show->Play(countEnd);
    EXPECT_TRUE(prop.ActiveSelf());
    host.StepSeconds(1.5);
    EXPECT_EQ(ends, 1);
    show->Play(countEnd);
    // Stopping reports the end at once, without a frame in between, and puts the prop away.
    show->Stop();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(prop.ActiveSelf());

    show->Play(countEnd);
    // Unloading drops the pending end, so the count stays at 2 even after the timeline's second
    // has passed.
    show->Unload();
    host.StepSeconds(1.5);
    EXPECT_EQ(ends, 2);
}

TEST(FireworksPlayable, EveryEndGoesToTheFirstCallbackAndUnloadLeavesNothing) {
    Testing::TestHost host;
    Testing::SpawnShowCamera(host);
    // Creates the audio controller before the objects are counted. Made later by the show, it
    // would look like something left behind.
    ToolKit::AudioController::Instance();
    host.Step();
    const std::size_t objectsBefore = FindComponents<Transform>(true).size();
    const Ref<SceneObject> character = Testing::SpawnStarSquare(host, 101);
    const Ref<PlayableFireworks> show = character->AddComponent<PlayableFireworks>();
    int firstEnds = 0;
    int laterEnds = 0;
    const auto endsReach = [&](int count) { return host.StepUntil([&] { return firstEnds == count; }, 1000); };

    show->Initialize();
    show->Play([&] { ++firstEnds; });
    // The show is still running, so this callback is not used. The end goes to the one from the
    // first play.
    show->Play([&] { ++laterEnds; });
    show->Stop();
    ASSERT_TRUE(endsReach(1)) << "a stopped show still ends";
    show->Play([&] { ++laterEnds; });
    ASSERT_TRUE(endsReach(2));
    // Gives a second, late report of the same end time to turn up.
    host.Step(200);
    EXPECT_EQ(firstEnds, 2);
    EXPECT_EQ(laterEnds, 0);

    // Held so that the check after unloading can see this reference turn false.
    const Ref<FireworksEntryPoint> entry = FireworksEntryPoint::Instance();
    show->Unload();
    host.Step();
    EXPECT_FALSE(character);
    EXPECT_FALSE(entry);
    EXPECT_EQ(FindComponents<Transform>(true).size(), objectsBefore);
}

}  // namespace

}  // namespace Tavo::Plimsy
