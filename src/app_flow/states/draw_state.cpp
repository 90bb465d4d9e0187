/*
 * Runs one drawing from its fade-in to the hand-over. Enter sets the model, builds the module and
 * the window, and shows the window after the fade. CommandAction then stops the module, counts the
 * game and asks the state machine for the next state. Exit branches on the stored exitType:
 * towards the gallery it offers a rating, fades and disposes, while towards play it unloads
 * without a fade. The payload has to last until Exit, which still reads its colour and category.
 */
#include "app_flow/states/draw_state.h"

#include "app_flow/draw/draw_factory.h"
#include "app_flow/draw/draw_main_window.h"
#include "app_flow/draw/draw_model.h"
#include "app_flow/draw/draw_module_mediator.h"
#include "app_flow/managers/cross_promo_contract.h"
#include "app_flow/managers/rate_app_manager.h"
#include "app_flow/popups/pop_up_system_manager.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/play_state.h"
#include "interaction/audio/audio_manager.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::Plimsy {

DrawState::DrawState(Ref<DrawModel> model, Ref<DrawFactory> factory, Ref<IGuiManager> guiManager,
                     Ref<IFadingManager> fader, Ref<IStateMachine> stateMachine, Ref<IAudioManager> audioManager,
                     Ref<IRateAppManager> rateAppManager, Ref<IPopUpSystemManager> popUpSystemManager,
                     Ref<ICrossPromoManager> crossPromoManager)
    : BaseState(std::move(fader)),
      model(std::move(model)),
      factory(std::move(factory)),
      guiManager(std::move(guiManager)),
      stateMachine(std::move(stateMachine)),
      audioManager(std::move(audioManager)),
      rateAppManager(std::move(rateAppManager)),
      popUpSystemManager(std::move(popUpSystemManager)),
      crossPromoManager(std::move(crossPromoManager)) {}

Routine DrawState::Enter(StatesPayload character) {
    payload = std::move(character);
    exitInProgress = false;
    // Comes before CreateScreen, so the model already holds this character when the module and the
    // window are made.
    model->Update(payload.CategoryType, payload.CharacterId, payload.BackgroundColor);
    audioManager->UpdateBundles();
    const Ref<DrawMainWindow> window = CreateScreen();
    audioManager->OnSound(AudioKeys::DrawBackground);
    BeginFadeIn(payload.BackgroundColor);
    model->ResetAnalyticsTimer();
    model->SendStartAnalytics();

    co_await WaitForFadeIn();
    // A command given during the fade ends the wait early. The window must not be shown then, nor
    // the launch reported.
    if (exitInProgress) co_return;
    window->Show();
    crossPromoManager->NotifyMiniGameLaunched();
    // An earlier scenario may have taken the virtual mouse over.
    MouseEmulator::Instance()->UserInput = true;
}

Ref<DrawMainWindow> DrawState::CreateScreen() {
    drawModuleController = factory->CreateModule();
    const Ref<DrawMainWindow> window = guiManager->CreateWindow<DrawMainWindow>(WindowType::DrawMain);
    // The mediator takes both ends, so the module and the window have to exist first.
    New<DrawModuleMediator>(drawModuleController, window);
    drawModuleController->SetCommand(command);
    window->SetCommand(command);
    return window;
}

void DrawState::BeforeExit() {
    exitInProgress = true;
    guiManager->SetEnabled(false);
}

Routine DrawState::Exit() {
    audioManager->StopGroupSounds(AudioKeys::SfxAudio);
    // Exit gets no argument, so the way out comes from what CommandAction stored.
    if (exitType == ModuleExitType::ToGallery) {
        co_await ProceedExitToGallery();
    } else {
        ProceedExitToPlay();
    }
    guiManager->CloseAllWindows();
}

Routine DrawState::ProceedExitToGallery() {
    audioManager->OffAllSounds();
    // The offer comes while the drawing is still visible; the fade begins once it has ended.
    co_await OfferRating(rateAppManager);
    co_await FadeOut(payload.BackgroundColor);
    factory->Dispose();
}

void DrawState::ProceedExitToPlay() {
    popUpSystemManager->IncreaseDrawCount(payload.CategoryType);
    factory->Unload();
}

void DrawState::CommandAction(ModuleExitType exit) {
    if (exitInProgress) return;
    exitType = exit;
    // Set here already, before BeforeExit does it, so that a second command is ignored while the
    // module is being stopped.
    exitInProgress = true;
    model->UpdateAnalyticsTimer();
    drawModuleController->Stop();
    if (exit == ModuleExitType::ToGallery) ProceedToGallery();
    if (exit == ModuleExitType::ToPlay) ProceedToPlay();
}

void DrawState::ProceedToGallery() {
    // Counted before the change is requested, and so before Exit makes the rating offer.
    rateAppManager->IncrementGameNotFinished();
    stateMachine->Enter<GalleryState>(GalleryPayload{StateId::Draw, GameResultType::NotFinished});
}

void DrawState::ProceedToPlay() {
    rateAppManager->IncrementGameFinished();
    // The drawn character is fetched now, because Exit unloads the factory later. From is Draw, so
    // PlayState starts without a fade.
    stateMachine->Enter<PlayState>(PlayPayload{StateId::Draw, payload.CategoryType, payload.CharacterId,
                                               factory->DrawingCharacter(), payload.BackgroundColor,
                                               GameResultType::Finished});
}

}  // namespace Tavo::Plimsy
