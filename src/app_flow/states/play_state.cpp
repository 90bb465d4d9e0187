/*
 * Lets a character play, and leads on to drawing it again, to drawing the next one or to the
 * gallery. The payload's origin shapes both ends: a character from the choice gets a start event,
 * music and a fade-in, while one that was just drawn is taken over as it stands and later reported
 * to the gallery with its result. Enter updates the model before it builds the module and the
 * window. Exit silences everything, stops the playback, offers a rating, and disposes behind the
 * fade.
 */
#include "app_flow/states/play_state.h"

#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/managers/cross_promo_contract.h"
#include "app_flow/play/play_factory.h"
#include "app_flow/play/play_main_window.h"
#include "app_flow/play/play_model.h"
#include "app_flow/play/play_module_mediator.h"
#include "app_flow/states/draw_state.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/next_character.h"
#include "interaction/audio/audio_manager.h"

namespace Tavo::Plimsy {

PlayState::PlayState(Ref<PlayModel> model, Ref<GalleryModel> galleryModel, Ref<PlayFactory> factory,
                     Ref<IFadingManager> fader, Ref<IGuiManager> guiManager, Ref<IStateMachine> stateMachine,
                     Ref<IAudioManager> audioManager, Ref<IRateAppManager> rateAppManager,
                     Ref<ICrossPromoManager> crossPromoManager)
    : BaseState(std::move(fader)),
      model(std::move(model)),
      galleryModel(std::move(galleryModel)),
      factory(std::move(factory)),
      guiManager(std::move(guiManager)),
      stateMachine(std::move(stateMachine)),
      audioManager(std::move(audioManager)),
      rateAppManager(std::move(rateAppManager)),
      crossPromoManager(std::move(crossPromoManager)) {}

Routine PlayState::Enter(PlayPayload character) {
    payload = std::move(character);
    exitInProgress = false;
    const bool fromChoose = payload.From == StateId::Choose;
    model->Update(payload.CategoryType, payload.CharacterId, payload.BackgroundColor, payload.DrawnCharacter);
    audioManager->UpdateBundles();
    // After a drawing no start is sent here, since DrawState has sent one through its own model on
    // entry.
    if (fromChoose) model->SendStartAnalytics();
    model->ResetAnalyticsTimer();
    CreateScreen();

    // After a drawing the screen is visible already, and its music plays on.
    if (fromChoose) co_await ProceedEnterFromGallery();
    // The fade-in may have ended early because a command came; the windows must then stay
    // disabled.
    if (exitInProgress) co_return;
    crossPromoManager->NotifyMiniGameLaunched();
    guiManager->SetEnabled(true);
}

void PlayState::CreateScreen() {
    playModuleController = factory->CreateModule();
    const Ref<PlayMainWindow> window = guiManager->CreateWindow<PlayMainWindow>(WindowType::PlayMain);
    window->SetCommand(command);
    // The mediator is made last, as it takes both the module and the window.
    New<PlayModuleMediator>(playModuleController, window);
}

Routine PlayState::ProceedEnterFromGallery() {
    // DrawState starts the same music, which is why the way from a drawing does not need this
    // call.
    audioManager->OnSound(AudioKeys::DrawBackground);
    BeginFadeIn(payload.BackgroundColor);
    co_await WaitForFadeIn();
}

void PlayState::BeforeExit() {
    exitInProgress = true;
    audioManager->StopGroupSounds(AudioKeys::SfxAudio);
    audioManager->StopGroupSounds(AudioKeys::VoiceMain);
    guiManager->SetEnabled(false);
}

Routine PlayState::Exit() {
    audioManager->OffAllSounds();
    // Playback stops before the offer and the fade, both of which can take many frames; the module
    // itself is kept until the screen is covered.
    playModuleController->StopPlayback();
    co_await OfferRating(rateAppManager);
    co_await FadeOut(payload.BackgroundColor);
    factory->Dispose();
    guiManager->CloseAllWindows();
}

void PlayState::CommandAction(ModuleExitType exitType) {
    if (exitInProgress) return;
    switch (exitType) {
        case ModuleExitType::ToDraw: ProceedToDraw(); break;
        case ModuleExitType::ToNextDraw: ProceedToNextDraw(); break;
        case ModuleExitType::ToGallery: ProceedToGalery(); break;
        default: return;
    }
    model->UpdateAnalyticsTimer();
}

// Starts a new drawing of the same character, with the payload's own category, id and colour.
void PlayState::ProceedToDraw() {
    audioManager->OffAllSounds();
    stateMachine->Enter<DrawState>(
        StatesPayload{StateId::Play, payload.CategoryType, payload.CharacterId, payload.BackgroundColor});
}

void PlayState::ProceedToNextDraw() {
    audioManager->OffAllSounds();
    stateMachine->Enter<DrawState>(GetNextPayload());
}

void PlayState::ProceedToGalery() {
    // A character that was just drawn sends Play and the drawing's result, so the gallery may show
    // its Game meeting. One from the choice uses the plain entry, which shows none.
    if (payload.From == StateId::Draw) {
        stateMachine->Enter<GalleryState>(GalleryPayload{StateId::Play, payload.DrawResult});
    } else {
        stateMachine->Enter<GalleryState>();
    }
}

StatesPayload PlayState::GetNextPayload() const {
    // The id is passed with its category, since NextCharacter looks for a tile that matches both.
    const auto next = NextCharacter(galleryModel->CharactersByIndex(), payload.CharacterId, payload.CategoryType);
    // No tile is available, so the same character is drawn again.
    if (!next) return {StateId::NextDraw, payload.CategoryType, payload.CharacterId, payload.BackgroundColor};
    // The colour comes from the next tile, so DrawState fades in from that one, while this state's
    // exit still fades to the colour of the played character.
    return {StateId::NextDraw, next->CategoryType, next->Id, next->BackgroundColor};
}

}  // namespace Tavo::Plimsy
