/*
 * Plays through the characters named in the shipped list, with each test run once per character.
 * The fixture binds the app's services, starts the container and spawns the baked figure. One test
 * opens and traces the zones directly; the other lets the figure's own draw scenario lead from
 * zone to zone and checks what was saved.
 */
#include <gtest/gtest.h>

#include "drawing/commands/stage_draw.h"
#include "engine/inject/contexts.h"
#include "scenario/commands/scenario_stages_end.h"
#include "services/app_state/app_state_inject.h"
#include "services/config/app_config_inject.h"
#include "services/settings/app_settings_inject.h"
#include "support/drawing_fixture.h"

namespace Tavo::ToolKit {
namespace {

// Called while the tests are being registered, before any fixture exists, so it reads the list
// without a host.
std::vector<std::string> ShippedCharacters() {
    const Json list = Json::Parse(Files::ReadText(PLIMSY_CHARACTER_LIST));
    std::vector<std::string> characters;
    for (const Json& line : list.AsArray()) characters.push_back(line.AsText());
    return characters;
}

class ShippedCharacter : public DrawingFixture, public testing::WithParamInterface<std::string> {
protected:
    // The bindings come before Start. Both times are cut to 0.05 so that waiting for a zone takes
    // few steps.
    ShippedCharacter() {
        Container& container = Contexts::Project();
        AppStateInjectExtension::DiAppState(container).BindAppState();
        AppConfigInjectExtension::DiAppConfig(container).BindAppConfig();
        AppSettingsInjectExtension::DiAppSettings(container).BindAppScene().BindAppSettings().BindPrjSettings();
        container.Start();
        settings->ZoneFadeDuration = settings->DelayBeforeAccept = 0.05f;
    }

    /// In place of the fixture's cat.
    Ref<SceneObject> SpawnFigure() {
        DestroyImmediately(cat);
        // The doubled braces are fmt's escapes: for `Pets/pip` the text is {"template":
        // "Characters/Pets/pip/figure"}.
        return host.Spawn(fmt::format(R"({{"template": "Characters/{}/figure"}})", GetParam()));
    }
};

TEST_P(ShippedCharacter, EveryZoneCanBeTracedAndWon) {
    settings->MarkerScale = 1.5f;
    camera->SetOrthographicSize(650);
    for (const auto& zone : SpawnFigure()->GetComponentsInChildren<ContourDrawable>()) {
        Open(zone);
        Trace(zone);
        EXPECT_GT(zone->Completeness, 0.97f) << "traced " << zone->Name();
        // The zone is opened a second time because AutoWin has to reach the same share as tracing
        // by hand.
        Open(zone);
        zone->AutoWin();
        Step(2);
        EXPECT_GT(zone->Completeness, 0.97f) << "won " << zone->Name();
        zone->ResetDrawable();
    }
}

TEST_P(ShippedCharacter, ItsScenarioHasEveryZoneTracedAndSaved) {
    const auto figure = SpawnFigure();
    const SceneObject& body = figure->transform().Find("Body")->sceneObject();
    const auto zones = body.GetComponentsInChildren<ContourDrawable>();
    bool ended = false;
    // Subscribed before the scenario is switched on, so its end cannot be missed. The address of
    // `ended` is the key for unsubscribing.
    ScenarioStagesEnd::ScenarioEnd.Subscribe(&ended, [&](auto&&...) { ended = true; });
    figure->transform().Find("DrawScenario")->sceneObject().SetActive(true);

    for (int step = 0; step < std::ssize(zones); ++step) {
        ASSERT_TRUE(StepUntil([&] { return StageDraw::SequenceIndex() == step; })) << "step " << step;
        // The zone comes from the current stage and not from `zones`, since the scenario may draw
        // them in another order.
        const Ref<ContourDrawable> zone = StageDraw::CurrentEntry()->Drawables.at(0);
        AwaitOpen(zone);
        Trace(zone);
    }
    ASSERT_TRUE(StepUntil([&] { return ended; }));

    for (const auto& zone : zones) EXPECT_TRUE(Files::Exists(Saved(zone))) << zone->sceneObject().Name();
    ScenarioStagesEnd::ScenarioEnd.Unsubscribe(&ended);
}

// Takes the part after the slash as the test's name, `pip` for `Pets/pip`. Without a slash npos +
// 1 wraps to 0 and the whole text is used.
INSTANTIATE_TEST_SUITE_P(All, ShippedCharacter, testing::ValuesIn(ShippedCharacters()),
                         [](const auto& info) { return info.param.substr(info.param.find('/') + 1); });

}  // namespace
}  // namespace Tavo::ToolKit
