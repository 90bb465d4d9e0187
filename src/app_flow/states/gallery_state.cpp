/*
 * Runs the gallery screen and turns the picked tile into the payload of the next state. Enter
 * builds the module and the window, and starts music and input either after the fade or, when a
 * meeting step is shown, when that step calls back. While the screen is up, window events pause
 * and resume the tiles' animation, and a promo banner blocks input until it closes. Leaving first
 * drops the window subscriptions, then fades, disposes and waits for the cross promo. FadingColor
 * outlives a visit: the exit fades to the picked tile's colour, and the next entry fades in from
 * it.
 */
#include "app_flow/states/gallery_state.h"

#include <optional>

#include "app_flow/gallery/gallery_factory.h"
#include "app_flow/gallery/gallery_main_window.h"
#include "app_flow/gallery/gallery_module_controller.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/keys/marketing_settings.h"
#include "app_flow/managers/cross_promo_contract.h"
#include "app_flow/meeting/meeting_system_manager.h"
#include "app_flow/states/choose_state.h"
#include "app_flow/states/draw_state.h"
#include "engine/assets/resources.h"
#include "interaction/audio/audio_manager.h"
#include "interaction/input/game_input.h"
#include "interaction/windows/base_view.h"

namespace Tavo::Plimsy {
namespace {

/// Which meeting step greets a child who comes from there, if any.
std::optional<ShowType> MeetingFor(StateId from) {
    // A marketing option switches the meeting off for each origin.
    if (MarketingSettings::Instance()->Option != MarketingOption::None) return std::nullopt;
    if (from == StateId::GameLoad) return ShowType::Start;
    // Play reports itself as an origin when its character was drawn just before; otherwise it
    // enters without a payload, which counts as Gallery and gets no meeting.
    if (from == StateId::Draw || from == StateId::Play) return ShowType::Game;
    return std::nullopt;
}

StatesPayload GetPayload(const CharacterScrollObjectDto& tile) {
    return {StateId::Gallery, tile.CategoryType, tile.Id, tile.BackgroundColor};
}

// Both window handlers ask this, so a pause made for one of these windows is matched by an unpause
// when it closes.
bool CoversTiles(WindowType window) {
    return window == WindowType::SettingsWindow || window == WindowType::Questionnaire;
}

}  // namespace

GalleryState::GalleryState(Ref<GalleryModel> model, Ref<GalleryFactory> factory, Ref<IGuiManager> guiManager,
                           Ref<IFadingManager> fader, Ref<IAudioManager> audioManager, Ref<IStateMachine> stateMachine,
                           Ref<IMeetingSystemManager> meetingSystemManager, Ref<IGameInput> input,
                           Ref<ICrossPromoManager> crossPromoManager)
    : BaseState(std::move(fader)),
      model(std::move(model)),
      factory(std::move(factory)),
      guiManager(std::move(guiManager)),
      audioManager(std::move(audioManager)),
      stateMachine(std::move(stateMachine)),
      meetingSystemManager(std::move(meetingSystemManager)),
      input(std::move(input)),
      crossPromoManager(std::move(crossPromoManager)) {}

Routine GalleryState::Enter() { return Enter({.From = StateId::Gallery}); }

Routine GalleryState::Enter(GalleryPayload payload) {
    BeforeFading();
    const std::optional<ShowType> meeting = MeetingFor(payload.From);
    // The meeting takes over the call to AfterFading, so music and input wait for its callback and
    // not for the end of the fade.
    if (meeting) meetingSystemManager->Show(*meeting, [this] { AfterFading(); });
    co_await WaitForFadeIn();
    if (exitInProgress) co_return;
    if (!meeting) AfterFading();
    // Reached with and without a meeting, so the windows may be enabled before the meeting has
    // called back.
    guiManager->SetEnabled(true);
}

void GalleryState::BeforeFading() {
    // The previous exit left this true, and AfterFading does nothing while it is set.
    exitInProgress = false;
    Resources::UnloadUnusedAssets();
    model->Update();
    controller = factory->CreateModule();
    controller->SetCommand(command);
    guiManager->CreateWindow<GalleryMainWindow>(WindowType::GalleryMain);
    // The colour of the tile picked last, or white before the first pick.
    BeginFadeIn(FadingColor);
    audioManager->UpdateBundles();
    // Subscribed once the controller is set, since both handlers use it. BeforeExit undoes this,
    // so a reload does not subscribe twice.
    guiManager->OnWindowCreated.Subscribe(this, &GalleryState::OnWindowCreated);
    guiManager->OnWindowClosed.Subscribe(this, &GalleryState::OnWindowClosed);
}

void GalleryState::AfterFading() {
    // A meeting's window also calls back when the exit closes it.
    if (exitInProgress) return;
    audioManager->OnSound(AudioKeys::GalleryBackground);
    input->SetEnabled(true);
}

void GalleryState::SetInteractive(bool interactive) {
    guiManager->SetEnabled(interactive);
    input->SetEnabled(interactive);
}

void GalleryState::BeforeExit() {
    exitInProgress = true;
    // Done here and not in Exit, which disposes the module before it closes the windows: the
    // closing events would still reach the controller.
    guiManager->OnWindowCreated.Unsubscribe(this);
    guiManager->OnWindowClosed.Unsubscribe(this);
    SetInteractive(false);
}

Routine GalleryState::Exit() {
    co_await FadeOut(FadingColor);
    factory->Dispose();
    guiManager->CloseAllWindows();
    // The next entry starts when this routine has ended, so it waits for the cross promo as well.
    co_await crossPromoManager->WaitForCrossPromo();
}

void GalleryState::CommandAction(GalleryResultArgs args) {
    if (exitInProgress) return;
    switch (args.ModuleExitType) {
        case ModuleExitType::ToPromo: return OpenPromoBanner();
        case ModuleExitType::ToGallery: return ReloadState();
        case ModuleExitType::ToDraw:
            // Set before Enter, as the exit fades to it. ToDraw and ToNew have to bring a tile,
            // because ObjectDto is dereferenced.
            FadingColor = args.ObjectDto->BackgroundColor;
            // This way leaves the sounds alone, and ChooseState turns them off when it goes on to
            // draw or play. ToNew skips the choice, so it turns them off itself.
            return stateMachine->Enter<ChooseState>(GetPayload(*args.ObjectDto));
        case ModuleExitType::ToNew:
            FadingColor = args.ObjectDto->BackgroundColor;
            audioManager->OffAllSounds();
            return stateMachine->Enter<DrawState>(GetPayload(*args.ObjectDto));
        default: return;
    }
}

void GalleryState::OpenPromoBanner() {
    SetInteractive(false);
    controller->PromoBannerClosed.Subscribe(this, &GalleryState::OnPromoBannerClosed);
}

void GalleryState::OnPromoBannerClosed() {
    controller->PromoBannerClosed.Unsubscribe(this);
    // A banner that closes during the exit must not enable what BeforeExit has disabled.
    if (!exitInProgress) SetInteractive(true);
}

void GalleryState::ReloadState() {
    crossPromoManager->ReloadCrossPromoIfNeeded();
    // Enters the same state again: its exit runs in full, then the model is updated and the module
    // built anew. From is Gallery, so no meeting is shown.
    stateMachine->Enter<GalleryState>(GalleryPayload{.From = StateId::Gallery});
}

void GalleryState::OnWindowCreated(WindowType windowType) {
    if (CoversTiles(windowType)) controller->PauseGalleryAnimation();
}

void GalleryState::OnWindowClosed(WindowType windowType) {
    if (CoversTiles(windowType)) controller->UnpauseGalleryAnimation();
}

}  // namespace Tavo::Plimsy
