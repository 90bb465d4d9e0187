/*
 * Runs the parents' settings. The window gives the buttons their starting state, gets their clicks
 * through callbacks and acts by type, for instance by moving the language panel, switching the
 * sound or opening a link. A new language is applied at once, but the gallery is rebuilt only when
 * the window closes. The back key, the close button and the background all lead to Close, whose
 * body the closed flag lets run once.
 */
#include "app_flow/settings/settings_window.h"

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/analytics/composers.h"
#include "app_flow/settings/clear_drawings_window.h"
#include "app_flow/settings/settings_buttons.h"
#include "engine/core/application.h"
#include "interaction/audio/audio_manager.h"
#include "interaction/controls/ui_button.h"
#include "interaction/input/game_input.h"
#include "services/app_state/app_state.h"
#include "services/config/app_config.h"
#include "services/links/uri_utilities.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void SettingsWindow::Describe(Type<SettingsWindow>& type) {
    type.Field("settingsButtons", &SettingsWindow::settingsButtons)
        .Field("languageButtons", &SettingsWindow::languageButtons)
        .Field("closeButton", &SettingsWindow::closeButton)
        .Field("backgroundButton", &SettingsWindow::backgroundButton)
        .Field("languagePanelMover", &SettingsWindow::languagePanelMover)
        .Field("instaLink", &SettingsWindow::instaLink)
        .Inject(&SettingsWindow::Construct);
}

void SettingsWindow::Construct(Ref<AppState> state, Ref<IAudioManager> audio, Ref<IReceiver<GalleryResultArgs>> gallery,
                               Ref<IAnalyticsManager> analyticsManager, Ref<IGameInput> gameInput) {
    appState = std::move(state);
    audioManager = std::move(audio);
    galleryState = std::move(gallery);
    analytics = analyticsManager->GetGameAnalytics<InfoAnalytics>();
    input = std::move(gameInput);
}

void SettingsWindow::InternalInitialize() {
    for (const Ref<SettingsButton>& button : settingsButtons) {
        // The music button starts selected while the sound is on; the others start unselected.
        const bool selected = button->ButtonType() == SettingButtonType::Music && !audioManager->IsAudioMuted();
        button->Initialize(std::bind_front(&SettingsWindow::OnSettingsButton, this), selected);
    }
    for (const Ref<LanguageButton>& button : languageButtons) {
        const bool selected = button->LanguageType() == appState->CurrentLang();
        button->Initialize(std::bind_front(&SettingsWindow::OnLanguageButton, this), selected);
        // Kept so that the first change of language can unselect this flag.
        if (selected) activeLanguageButton = button;
    }
    input->OnBackButtonDown.Subscribe(this, &SettingsWindow::Close);
    closeButton->OnClick.Subscribe(this, &SettingsWindow::Close);
    backgroundButton->OnClick.Subscribe(this, &SettingsWindow::Close);
    analytics->SendOpenInfoEvent();
}

void SettingsWindow::InternalDispose() {
    // A Close that comes after disposal then does nothing.
    closed = true;
    for (const Ref<SettingsButton>& button : settingsButtons) button->Dispose();
    for (const Ref<LanguageButton>& button : languageButtons) button->Dispose();
    input->OnBackButtonDown.Unsubscribe(this);
    closeButton->OnClick.Unsubscribe(this);
    backgroundButton->OnClick.Unsubscribe(this);
}

void SettingsWindow::Close() {
    // The first call gets the old value false and goes on; later ones get true and return.
    if (std::exchange(closed, true)) return;
    // While the question covers the window, only the back key reaches it, and a question left alone would have no
    // window behind it.
    if (clearWindow) clearWindow->Close();
    analytics->SendCloseInfoEvent();
    // One reload covers several changes of language made while the window was open.
    if (needGalleryReload) galleryState->CommandAction({.ModuleExitType = ModuleExitType::ToGallery});
    BaseView::Close();
}

void SettingsWindow::OnSettingsButton(SettingsButton& button) {
    using enum SettingButtonType;
    // The music button shows whether the sound is on, which no other button changes.
    const Ref<SettingsButton> previous = std::exchange(activeSettingsButton, button);
    // After Language, a click on Link unselects Language; after Music, the music button is left as
    // it is. A second click on the same button is skipped here, as that button flips itself.
    if (previous && previous != &button && previous->ButtonType() != Music) previous->UnSelect();

    switch (button.ButtonType()) {
        case Language: return languagePanelMover->Move();
        case Music: return SwitchSound();
        case ClearGallery: return OpenClearWindow();
        case RateApp: return GuiManager->CreateParentalGate(RequestReview);
        case Support: return;
        // The true puts the parental gate in front of the link.
        case Link: return OpenUri(AppConfig::HomeUrl(), true);
        case Instagram: return OpenUri(instaLink, true);
        case Exit: return Application::Quit();
    }
}

void SettingsWindow::OnLanguageButton(LanguageButton& button) {
    const Ref<LanguageButton> previous = std::exchange(activeLanguageButton, button);
    // The clicked flag has already marked itself, so only the one before is left to clear.
    if (previous && previous != &button) previous->UnSelect();
    if (button.LanguageType() == appState->CurrentLang()) return;

    // Sent before SetCurrentLang, because the old language is read from appState.
    analytics->UpdateLanguageData(appState->CurrentLangStr(), EnumName(button.LanguageType()));
    appState->SetCurrentLang(button.LanguageType());
    needGalleryReload = true;
    audioManager->LoadBundles();
}

void SettingsWindow::SwitchSound() {
    // Read before the switch: with the sound on, the event gets true as the old state and false as
    // the new.
    const bool wasOn = !audioManager->IsAudioMuted();
    analytics->UpdateMusicData(wasOn, !wasOn);
    audioManager->ChangeMusicState();
}

void SettingsWindow::OpenClearWindow() {
    // Kept so that Close can take the question down with the window.
    clearWindow = GuiManager->CreateWindow<ClearDrawingsWindow>(WindowType::ClearDrawings, {}, false);
    analytics->UpdateClearData();
}

void SettingsWindow::OpenUri(const std::string& address, bool parentalGate) {
    if (address.empty()) {
        // An empty address ends here, before a gate is shown.
        return LogFactory::CreateFor<SettingsWindow>().Warning("SettingsWindow: An attempt to open an invalid link: " +
                                                               address);
    }
    // The gate may call this after OpenUri has returned, so it holds its own copy of the address,
    // not a reference to the parameter.
    const auto open = [sender = Ref<Object>(this), address] { UriUtilities::OpenUriWithAudit(sender, address); };
    if (!parentalGate) return open();
    GuiManager->CreateParentalGate(open);
}

}  // namespace Tavo::Plimsy
