/*
 * Drives the logos and the hand-over to the next scene. Both logo components poll their animation
 * each frame, drop their reference to it at its end so that they act on it once, then wait
 * TimeWaitRunServices and have AppSceneManager load. The splash component works in reverse: it
 * freezes time and hides objects at creation, and its first frame undoes both.
 */
#include "legacy_app/logo/logo_controllers.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/inject/contexts.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/input/input_mt.h"
#include "services/app_state/app_state.h"
#include "services/config/app_common_config.h"

namespace Tavo::Plimsy {

void VornLogoController::WhenCreated() {
    appSceneManager = Contexts::Project().Resolve<AppSceneManager>();
    animation = GetComponent<ClipPlayer>();
    if (isFirstRun || !animation) return;
    // On later runs the clip is stopped here, so the first EachFrame finds it idle and goes
    // straight to loading.
    animation->SetPlaysAutomatically(false);
    animation->Stop();
}

void VornLogoController::EachFrame() {
    if (!animation || animation->IsPlaying()) return;
    animation = nullptr;
    StartRoutine(LoadLevel());
}

Routine VornLogoController::LoadLevel() {
    // The flag is static and outlives the scene: the first run clears it and unloads nothing,
    // later ones free unused assets first.
    if (!std::exchange(isFirstRun, false)) Resources::UnloadUnusedAssets();
    co_await NextFrame();
    AppState::Instance();
    co_await Seconds(AppCommonConfig::TimeWaitRunServices);
    appSceneManager->LoadScene();
}

void ZuvoLogoController::Describe(Type<ZuvoLogoController>& type) {
    type.Method("OnMouseDownMT", &ZuvoLogoController::OnMouseDownMT);
}

void ZuvoLogoController::WhenCreated() {
    appSceneManager = Contexts::Project().Resolve<AppSceneManager>();
    // Reading the pointer starts it.
    InputMT::mousePosition();
    SetShown(false);
    StartRoutine(ShowLogo());
}

void ZuvoLogoController::SetShown(bool shown) {
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(shown);
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(shown);
}

Routine ZuvoLogoController::ShowLogo() {
    co_await Seconds(1);
    SetShown(true);
    // Fetched only now, because EachFrame takes a set animator as the sign that the logo has
    // started.
    animator = GetComponent<Animator>();
    if (animator) animator->SetTrigger(AnimStart);
    if (const auto sound = GetComponent<AudioSource>()) sound->Play();
}

void ZuvoLogoController::OnMouseDownMT() {
    // Loads nothing itself: EachFrame still waits for the state "End".
    if (animator) animator->SetTrigger(AnimStop);
    if (const auto sound = GetComponent<AudioSource>()) sound->Stop();
}

void ZuvoLogoController::EachFrame() {
    if (!animator || animator->Current().name != AnimStateEnd) return;
    animator = nullptr;
    StartRoutine(RoutineHelper::WaitThenCallback(AppCommonConfig::TimeWaitRunServices,
                                                 [this] { appSceneManager->LoadScene(); }));
}

void WaitForSplashScreen::Describe(Type<WaitForSplashScreen>& type) {
    type.Field("objects", &WaitForSplashScreen::objects).Field("alwaysEnable", &WaitForSplashScreen::alwaysEnable);
}

void WaitForSplashScreen::WhenCreated() {
    Time::SetScale(0);
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        // Must be read before the object is hidden, or every object would count as inactive.
        if (alwaysEnable || object->ActiveSelf()) toShow.push_back(object);
        object->SetActive(false);
    }
}

void WaitForSplashScreen::EachFrame() {
    Time::SetScale(1);
    for (const Ref<SceneObject>& object : toShow) {
        if (object) object->SetActive(true);
    }
    // Later frames must not set the time scale or show the objects again.
    SetEnabled(false);
}

}  // namespace Tavo::Plimsy
