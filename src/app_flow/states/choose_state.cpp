/*
 * Shows the choice screen for one character, takes a command from it and passes the same character
 * on to drawing or to play, or goes back to the gallery. The module and the window share one
 * command, which ends in CommandAction. The payload is kept from entry to exit, because both fades
 * and the next state's payload are made from it.
 */
#include "app_flow/states/choose_state.h"

#include "app_flow/choose/choose_factory.h"
#include "app_flow/choose/choose_main_window.h"
#include "app_flow/states/draw_state.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/play_state.h"
#include "interaction/audio/audio_manager.h"

namespace Tavo::Plimsy {

ChooseState::ChooseState(Ref<ChooseFactory> factory, Ref<IGuiManager> guiManager, Ref<IFadingManager> fader,
                         Ref<IStateMachine> stateMachine, Ref<IGameInput> input, Ref<IAudioManager> audioManager)
    : BaseState(std::move(fader)),
      factory(std::move(factory)),
      guiManager(std::move(guiManager)),
      stateMachine(std::move(stateMachine)),
      input(std::move(input)),
      audioManager(std::move(audioManager)) {}

Routine ChooseState::Enter(StatesPayload character) {
    payload = std::move(character);
    exitInProgress = false;
    factory->CreateModule()->SetCommand(command);
    guiManager->CreateWindow<ChooseMainWindow>(WindowType::ChooseMain)->SetCommand(command);
    BeginFadeIn(payload.BackgroundColor);
    co_await WaitForFadeIn();
    // WaitForFadeIn also returns when the state is being left. Going on would switch on again what
    // BeforeExit has just switched off.
    if (exitInProgress) co_return;
    input->SetEnabled(true);
    guiManager->SetEnabled(true);
}

void ChooseState::BeforeExit() {
    exitInProgress = true;
    guiManager->SetEnabled(false);
    input->SetEnabled(false);
}

Routine ChooseState::Exit() {
    // Fade first: disposing before it would take the picture away in full view.
    co_await FadeOut(payload.BackgroundColor);
    factory->Dispose();
    guiManager->CloseAllWindows();
}

void ChooseState::CommandAction(ModuleExitType exitType) {
    if (exitInProgress) return;
    switch (exitType) {
        // Without a payload the gallery takes itself as the origin, so no meeting step is shown.
        case ModuleExitType::ToGallery: return stateMachine->Enter<GalleryState>();
        case ModuleExitType::ToPlay: return ProceedToPlay();
        case ModuleExitType::ToDraw: return ProceedToDraw();
        default: return;
    }
}

void ChooseState::ProceedToPlay() {
    audioManager->OffAllSounds();
    // PlayState goes by From: Choose makes it send the start event, start the music and fade in.
    // DrawnCharacter keeps its default, as nothing was drawn on this way.
    stateMachine->Enter<PlayState>(PlayPayload{.From = StateId::Choose,
                                               .CategoryType = payload.CategoryType,
                                               .CharacterId = payload.CharacterId,
                                               .BackgroundColor = payload.BackgroundColor});
}

void ChooseState::ProceedToDraw() {
    audioManager->OffAllSounds();
    stateMachine->Enter<DrawState>(
        StatesPayload{StateId::Choose, payload.CategoryType, payload.CharacterId, payload.BackgroundColor});
}

}  // namespace Tavo::Plimsy
