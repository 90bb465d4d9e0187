#pragma once

#include <string>
#include <string_view>

#include "foundation/enums/toolkit_enums.h"
#include "foundation/singletons/global_singleton.h"

namespace Tavo::ToolKit {

class AppSceneManager;
class AppSettings;

/// A change of the interface's language.
struct LanguageChangedEventArgs {
    /// None when the language had not been read before.
    VornAppUILang PreviousLanguage;
    VornAppUILang CurrentLanguage;
};
using LanguageChangedEventHandler = Event<const LanguageChangedEventArgs&>::Handler;

/// The state that the whole app shares: its start-up sequence, the views that are open, and the language.
class AppState : public GlobalSingletonBehaviourDI<AppState> {
public:
    static void Describe(Type<AppState>& type);

    /// The bus message that carries the `VornAppUILang` whenever it is set; also the engine preference of the choice.
    static constexpr const char* LanguageMessage = "VornAppUIViewEvent.LangUI";
    /// The bus message that carries the new `VornAppUIViewMode`.
    static constexpr const char* ViewModeMessage = "VornAppUIViewMode";

    // The start-up sequence, which modules join from their start-up hooks. Nothing is replayed for latecomers.
    // In the component's first frame:
    static inline Event<> AppsIdentifiersContollerInitialization;
    static inline Event<> CountryAnalyzerInitialization;
    static inline Event<> AppsCountriesControllerInitialization;
    // One frame later:
    static inline Event<> PushNotificationsInitialization;
    static inline Event<> AndroidInstallReferrerServiceInitialization;
    // Two frames later, and at every `ResetState`:
    static inline Event<> InputMTInitialization;
    // Four frames later:
    static inline Event<> AdsControllerInitialization;
    // Seven frames later:
    static inline Event<> CrossPromoInitialization;
    static inline Event<> OnInited;

    /// Raised by `ResetState`.
    static inline Event<> ButtonWidgetResettingTouchInProcess;

    void Init(Ref<AppSceneManager> sceneManager, Ref<AppSettings> settings);

    /// Raises `InputMTInitialization`, and switches multi-touch on a frame later.
    void InitInputMT();
    /// Returns to the state of the start, without a word on the bus and without running the sequence again.
    void ResetState();

    // The screen.

    VornAppAspectRatio Aspect();
    int AspectIndex();
    void ResetAspect();
    static VornAppPlatform Platform();
    /// The object under the main camera that holds the interface. Unset without a main camera.
    Ref<SceneObject> UIContainer();

    // The views that are open.

    VornAppUIViewMode UIViewMode() const { return uiViewMode; }
    void SetUIViewMode(VornAppUIViewMode value);
    /// A dummy view alone does not count.
    bool IsShowUIView() const { return uiViewMode != NoViews && uiViewMode != VornAppUIViewMode::DummyView; }
    bool IsShowParentalGate() const { return IsShown(VornAppUIViewMode::ParentalGateView); }
    bool IsShowCrossPromotion() const { return IsShown(VornAppUIViewMode::CrossPromotionView); }
    bool IsShowDummyView() const { return IsShown(VornAppUIViewMode::DummyView); }
    bool IsShowFadingView() const { return IsShown(VornAppUIViewMode::FadingView); }
    /// Marks a scripted view as open unless another view is, and tells which. The bus hears of neither of these two.
    bool ApplyVisualScriptUIView();
    void ResetVisualScriptUIView();

    // The language.

    /// The supported language that suits the device.
    VornAppUILang DefaultLang();
    /// The user's stored choice, else the default. The first read also makes it the language of the texts.
    VornAppUILang CurrentLang();
    /// Stores the choice at once. None is refused.
    void SetCurrentLang(VornAppUILang value);
    std::string CurrentLangStr();
    /// Throws `std::invalid_argument` for a text that names no language.
    void SetCurrentLangStr(std::string_view name);

    /// Raised only when the language really changes.
    Event<const LanguageChangedEventArgs&> AppLanguageChanged;

    bool forceCreateUIContainer = true;
    Vector3 uiContainerLocalPos{0, 0, 10};
    bool lockWidgets = false;
    /// Scrollers stand still while it is set.
    bool breakScroll = false;

private:
    static constexpr VornAppUIViewMode NoViews{};

    void DoAwake() override;
    void DoDestroy() override;
    void WhenStarted() override;
    Routine StartUp();

    bool IsShown(VornAppUIViewMode view) const { return (uiViewMode & view) != NoViews; }
    VornAppUILang ChooseDefaultLang() const;
    VornAppUILang ReadStoredLang();
    void AdoptLang(VornAppUILang language);

    Ref<AppSceneManager> appSceneManager;
    Ref<AppSettings> appSettings;
    Ref<SceneObject> uiContainer;
    VornAppUIViewMode uiViewMode = NoViews;

    // Each is worked out again for as long as it has this value.
    VornAppAspectRatio aspect = VornAppAspectRatio::AspectOthers;
    int aspectIndex = -1;
    VornAppUILang defaultLang = VornAppUILang::none;
    VornAppUILang currentLang = VornAppUILang::none;
};

}  // namespace Tavo::ToolKit
