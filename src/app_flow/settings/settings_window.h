#pragma once

#include <string>
#include <vector>

#include "app_flow/gallery/data/tile_records.h"
#include "app_flow/navigation/state_changing_command.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {
class AppState;
class IAudioManager;
class IGameInput;
class UIButton;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class ClearDrawingsWindow;
class IAnalyticsManager;
class InfoAnalytics;
class LanguageButton;
class LanguagePanelMover;
class SettingsButton;

/// The parents' window over the gallery: language, sound, clearing the paintings, and leaving.
class SettingsWindow : public BaseView {
public:
    static void Describe(Type<SettingsWindow>& type);

    void Construct(Ref<AppState> state, Ref<IAudioManager> audio, Ref<IReceiver<GalleryResultArgs>> gallery,
                   Ref<IAnalyticsManager> analyticsManager, Ref<IGameInput> gameInput);
    /// After a change of language the gallery is built anew. The question about clearing goes too. Only the first call
    /// counts.
    void Close() override;

private:
    void InternalInitialize() override;
    void InternalDispose() override;
    void OnSettingsButton(SettingsButton& button);
    void OnLanguageButton(LanguageButton& button);
    void SwitchSound();
    void OpenClearWindow();
    void OpenUri(const std::string& address, bool parentalGate);
    /// There is no store to ask.
    static void RequestReview() {}

    std::vector<Ref<SettingsButton>> settingsButtons;
    std::vector<Ref<LanguageButton>> languageButtons;
    Ref<UIButton> closeButton;
    Ref<UIButton> backgroundButton;
    Ref<LanguagePanelMover> languagePanelMover;
    std::string instaLink;

    Ref<AppState> appState;
    Ref<IAudioManager> audioManager;
    Ref<IReceiver<GalleryResultArgs>> galleryState;
    Ref<InfoAnalytics> analytics;
    Ref<IGameInput> input;
    Ref<SettingsButton> activeSettingsButton;
    Ref<LanguageButton> activeLanguageButton;
    Ref<ClearDrawingsWindow> clearWindow;
    bool needGalleryReload = false;
    bool closed = false;
};

}  // namespace Tavo::Plimsy
