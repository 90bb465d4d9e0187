/*
 * Gets a character from the factory, plays it and passes each end to the mediator. Without a
 * character, a short wait stands in for the show, so the window still gets its buttons.
 */
#include "app_flow/play/play_module_controller.h"

#include "app_flow/play/play_model.h"
#include "app_flow/playables/character_staging.h"

namespace Tavo::Plimsy {

void PlayModuleController::Initialize(const IPlayModel& model, IPlayFactory& factory) {
    SetStageColor(model.CameraColor());
    playableCharacter = factory.CreateCharacter();
    if (playableCharacter) {
        playableCharacter->Initialize();
    } else {
        EngineLog::Error("The character has no show to play");
    }
    Play();
}

// The value can be ignored, because the mediator sends only RestartPlay here.
void PlayModuleController::MediatorAction(PlayResultType) { Play(); }

void PlayModuleController::Play() {
    if (!playableCharacter) {
        StartRoutine(SkipShow());
        return;
    }
    playableCharacter->Play([self = Ref<PlayModuleController>(this)] {
        if (self) self->ReportEnd();
    });
}

Routine PlayModuleController::SkipShow() {
    co_await Seconds(1);
    ReportEnd();
}

void PlayModuleController::ReportEnd() {
    // The first show starts in Initialize, where a mediator may not be set yet.
    if (mediator) mediator->Execute(PlayResultType::PlayComplete);
}

void PlayModuleController::StopPlayback() {
    if (playableCharacter) playableCharacter->Stop();
}

}  // namespace Tavo::Plimsy
