/*
 * Leaves the logo scene for the main one. A press polled each frame, the OnMouseDownMT message and
 * the scenario's end all meet in TryDoTouchAction, which lets one through once Unlock has lifted
 * the lock. The sound and the screen then fade before the scene is loaded.
 */
#include "legacy_app/logo/logo_tap.h"

#include "engine/core/time.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/scenes.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/common/legacy_app.h"
#include "legacy_app/overlay/fading.h"
#include "scenario/commands/scenario_stages_end.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

constexpr int FrameRate = 60;
constexpr float FadeSeconds = 1;
constexpr float SoundFadeSeconds = 0.25f;

}  // namespace

void LogoTap::Describe(Type<LogoTap>& type) {
    type.Field("secToUnlockTap", &LogoTap::secToUnlockTap).Method("OnMouseDownMT", &LogoTap::OnMouseDownMT);
}

void LogoTap::WhenCreated() {
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(true);
    StartRoutine(Unlock());
}

void LogoTap::WhenStarted() {
    Time::SetTargetFrameRate(FrameRate);
    ScenarioStagesEnd::ScenarioEnd.Subscribe(this, [this](auto&&...) { OnScenarioEnd(); });
}

void LogoTap::EachFrame() {
    if (InputMT::GetMouseButtonDown(0)) TryDoTouchAction();
}

Routine LogoTap::Unlock() {
    // The loop below waits only for a remote config that has been started; one that hasn't doesn't
    // hold the logo back.
    co_await Seconds(secToUnlockTap);
    while (RemoteConfig::IsStarted() && !RemoteConfig::IsInitialized()) co_await NextFrame();

    // The main scene counts on both.
    AppState::Instance();
    InputMT::Instance();
    isTapLocked = false;
    // A scenario that ended under the lock was refused then, so it is tried again here. An early
    // tap is simply dropped.
    if (logoScenarioEnded) TryDoTouchAction();
}

void LogoTap::OnScenarioEnd() {
    TryDoTouchAction();
    logoScenarioEnded = true;
}

void LogoTap::TryDoTouchAction() {
    if (isTapLocked || isLoading) return;
    // Never reset, so further taps during the fade can't start a second load.
    isLoading = true;
    StartRoutine(FadeAndLoad());
}

Routine LogoTap::FadeAndLoad() {
    AudioController::FadeAll(SoundFadeSeconds, 0);
    co_await Seconds(Fading::BeginFade(Fading::Cover, FadeSeconds));
    Scenes::Load(MainSceneIndex);
}

}  // namespace Tavo::Plimsy
