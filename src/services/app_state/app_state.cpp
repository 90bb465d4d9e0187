/*
 * Runs the app's start-up and keeps its shared view and screen state. `Init` receives the scene
 * manager and the settings, which `StartUp` and `ResetState` use, so injection has to come first.
 * `StartUp` then spreads its events and service calls over several frames, while the screen values
 * and the interface container are looked up on first use and kept.
 */
#include "services/app_state/app_state.h"

#include "engine/core/event_bus.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/enums/enum_extensions.h"
#include "foundation/scene/scene_object_extensions.h"
#include "foundation/screen/adaptive_ui_container.h"
#include "foundation/screen/screen_utilities.h"
#include "foundation/threading/routine_helper.h"
#include "services/config/app_config.h"
#include "services/prefs/local_prefs.h"
#include "services/settings/app_settings.h"
#include "services/settings/scene_settings.h"
#include "services/storage/client.h"
#include "services/voice_bundles/audio_loader.h"

namespace Tavo::ToolKit {
namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

void AppState::Describe(Type<AppState>& type) { type.Inject(&AppState::Init); }

void AppState::Init(Ref<AppSceneManager> sceneManager, Ref<AppSettings> settings) {
    appSceneManager = std::move(sceneManager);
    appSettings = std::move(settings);
}

// Multi-touch stays off here until the callback from `InitInputMT` turns it on.
void AppState::DoAwake() {
    Time::SetTargetFrameRate(FramesPerSecond);
    Input::SetMultiTouchEnabled(false);
}

void AppState::DoDestroy() { LocalPrefs::Save(true); }

void AppState::WhenStarted() { StartRoutine(StartUp()); }

Routine AppState::StartUp() {
    Screen::SetSleepTimeout(appSettings->UI().sleepTimeout);
    appSceneManager->ResetLoadSceneIndex();
    AppsIdentifiersContollerInitialization();
    CountryAnalyzerInitialization();
    AppsCountriesControllerInitialization();

    co_await NextFrame();
    PushNotificationsInitialization();
    AndroidInstallReferrerServiceInitialization();
    Client::Init();
    AudioLoader::Init();
    // Repeats the setting of `DoAwake` after the events and services above have run, before
    // `InitInputMT` takes over in the next frame.
    Input::SetMultiTouchEnabled(false);

    co_await NextFrame();
    InitInputMT();

    co_await Frames(2);
    AdsControllerInitialization();

    co_await Frames(3);
    CrossPromoInitialization();
    OnInited();
}

void AppState::InitInputMT() {
    InputMTInitialization();
    // The callback only ever switches multi-touch on, so overlapping calls from `StartUp` and
    // `ResetState` end in the same setting.
    StartRoutine(RoutineHelper::WaitThenCallback(1, [] { Input::SetMultiTouchEnabled(true); }));
}

// The flags and the view mode are cleared before the button event, so its handlers already see
// them reset, while the aspect is cleared after it. The language and the interface container are
// kept.
void AppState::ResetState() {
    appSceneManager->ResetLoadSceneIndex();
    lockWidgets = false;
    breakScroll = false;
    uiViewMode = NoViews;
    ButtonWidgetResettingTouchInProcess();
    ResetAspect();
    InitInputMT();
}

VornAppAspectRatio AppState::Aspect() {
    // `AspectOthers` doubles as "not read yet", so if the screen really answers with it, each call
    // asks again.
    if (aspect == VornAppAspectRatio::AspectOthers) aspect = ScreenUtilities::GetAspectRatio();
    return aspect;
}

int AppState::AspectIndex() {
    if (aspectIndex < 0) aspectIndex = ScreenUtilities::GetAspectRatioToIndex();
    return aspectIndex;
}

// Both cached values come from `ScreenUtilities`, so they are dropped together with its own state;
// clearing one alone could leave the aspect and its index in disagreement.
void AppState::ResetAspect() {
    aspect = VornAppAspectRatio::AspectOthers;
    aspectIndex = -1;
    ScreenUtilities::ResetAspect();
}

VornAppPlatform AppState::Platform() { return EnumExtensions::Platform(); }

Ref<SceneObject> AppState::UIContainer() {
    const Ref<Camera> camera = Camera::Main();
    // A container once found is returned even when there is no main camera now.
    if (uiContainer || !camera) return uiContainer;
    uiContainer = SceneObjectExtensions::FindChild(camera->sceneObject(), AppConfig::UIContainerName);
    // A container found by name is used as it stands; the position and the `AdaptiveUIContainer`
    // below are given only to a newly created one.
    if (uiContainer || !forceCreateUIContainer) return uiContainer;

    uiContainer = SceneObject::Create(AppConfig::UIContainerName, camera->transform());
    uiContainer->transform().SetLocalPosition(uiContainerLocalPos);
    uiContainer->AddComponent<AdaptiveUIContainer>();
    return uiContainer;
}

void AppState::SetUIViewMode(VornAppUIViewMode value) {
    // The new mode is stored before the broadcast, so handlers that read `UIViewMode()` see it.
    // Setting the same mode again sends nothing.
    if (std::exchange(uiViewMode, value) != value) EventBus::Broadcast(ViewModeMessage, value);
}

bool AppState::ApplyVisualScriptUIView() {
    // A second call in a row returns false, because the scripted view then counts as open itself.
    // A dummy view does not block it, and its flag is kept beside the new one.
    if (IsShowUIView()) return false;
    uiViewMode = uiViewMode | VornAppUIViewMode::VisualScriptView;
    return true;
}

void AppState::ResetVisualScriptUIView() { uiViewMode = uiViewMode & ~VornAppUIViewMode::VisualScriptView; }

}  // namespace Tavo::ToolKit
