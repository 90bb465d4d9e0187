/*
 * Plays a scenario as a show and polls its variable each frame to notice the end. The canReload
 * flag limits this to one report for each Play.
 */
#include "app_flow/playables/playable_scenario_player.h"

#include "scenario/core/scenario_player.h"
#include "scenario/focus_camera/some_utils.h"

namespace Tavo::Plimsy {

void PlayableScenarioPlayer::Describe(Type<PlayableScenarioPlayer>& type) {
    type.Field("playScenario", &PlayableScenarioPlayer::playScenario)
        .Field("playScenarioIPad", &PlayableScenarioPlayer::playScenarioIPad)
        .Method("StartReloadingButton", &PlayableScenarioPlayer::StartReloadingButton);
}

void PlayableScenarioPlayer::Play(Action onPlayEnded) {
    onScenarioPlayFinish = std::move(onPlayEnded);
    canReload = true;
    // Set before the object is activated: a 0 left by the last show would look like a new end to
    // EachFrame.
    SomeUtils::SetScenarioVariable("1");
    playScenario->sceneObject().SetActive(true);
}

void PlayableScenarioPlayer::EachFrame() {
    if (canReload && ScenarioPlayer::GetVar("[t]") == "0") StartReloadingButton();
}

void PlayableScenarioPlayer::StartReloadingButton() {
    // Cleared before the callback, so an early call from the scenario also keeps EachFrame from
    // reporting again.
    canReload = false;
    if (const Action finished = onScenarioPlayFinish) finished();
}

void PlayableScenarioPlayer::Stop() {
    playScenario->TryStop();
    playScenario->sceneObject().SetActive(false);
}

}  // namespace Tavo::Plimsy
