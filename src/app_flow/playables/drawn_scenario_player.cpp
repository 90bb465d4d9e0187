/*
 * Starts a drawing by activating the scenario's object, then waits for the shared end event to
 * report it once. Progress is read from the scenario's text.
 */
#include "app_flow/playables/drawn_scenario_player.h"

#include <algorithm>

#include "scenario/commands/scenario_stages_end.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::Plimsy {

void DrawnScenarioPlayer::Describe(Type<DrawnScenarioPlayer>& type) {
    type.Field("drawScenario", &DrawnScenarioPlayer::drawScenario);
}

void DrawnScenarioPlayer::StartDraw(Action onDrawEnded) {
    drawEnded = std::move(onDrawEnded);
    drawScenario->sceneObject().SetActive(true);
    ScenarioStagesEnd::ScenarioEnd.Subscribe(this, [this](const void*, const ScenarioEndEventArgs&) { EndDraw(); });
}

void DrawnScenarioPlayer::EndDraw() {
    // The event is shared by all scenarios, so a later end, such as that of a show, must not
    // report this drawing again.
    ScenarioStagesEnd::ScenarioEnd.Unsubscribe(this);
    if (const Action ended = drawEnded) ended();
}

int DrawnScenarioPlayer::GetDrawnParts() const {
    const ScenarioLines lines = drawScenario->TextWithFields.Lines();
    const auto passed = std::clamp<std::ptrdiff_t>(drawScenario->ActiveLine().value_or(0), 0, std::ssize(lines));
    const auto draws = [](const auto& line) { return line && line->find("draw") != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.begin() + passed, draws));
}

void DrawnScenarioPlayer::Stop() {
    drawScenario->TryStop();
    drawScenario->sceneObject().SetActive(false);
}

void DrawnScenarioPlayer::Unload() {
    ScenarioStagesEnd::ScenarioEnd.Unsubscribe(this);
    Destroy(sceneObject());
}

}  // namespace Tavo::Plimsy
