/*
 * Starts fades for static callers through one controller and a fader object made when first
 * needed. Run can mark the view mode as fading before anything else; once a fade has started, the
 * fader clears the mark at its end, otherwise Run takes it back. The effect settings come from
 * Init or are loaded when first asked for.
 */
#include "visual_toolkit/fader/screen_fader_controller.h"

#include "engine/assets/resources.h"
#include "engine/core/event_bus.h"
#include "engine/scene/instantiate.h"
#include "services/app_state/app_state.h"
#include "services/config/app_common_config.h"
#include "visual_toolkit/fader/screen_fader.h"

namespace Tavo::ToolKit {

void VnScreenFaderController::Init(Ref<EffectSettings> settings) { effectSettings = std::move(settings); }

const EffectSettings& VnScreenFaderController::Settings() {
    if (!effectSettings) effectSettings = EffectSettings::GetEffectSettings();
    return *effectSettings;
}

void VnScreenFaderController::Run(const FadingParams& fadingParams) {
    const bool marks = fadingParams.isAutoSetUIViewMode;
    if (marks) SetFadingView(AppState::Instance(), true);

    const Ref<VnScreenFaderController> controller = Instance();
    if (controller) controller->fadingParams = fadingParams.ShallowCopy();
    const bool started = controller && controller->StartFade(fadingParams.mode);
    if (marks && !started) SetFadingView(AppState::Instance(), false);
}

void VnScreenFaderController::Run(VornAppFadingMode mode, float duration) {
    const bool marks = Settings().fading.isAutoSetUIViewMode;
    if (marks) SetFadingView(AppState::Instance(), true);

    const Ref<VnScreenFaderController> controller = Instance();
    // A duration of zero or less keeps the one already held, while a positive one stays for later
    // calls too.
    if (controller && duration > 0) controller->fadingParams.duration = duration;
    const bool started = controller && controller->StartFade(mode);
    // The held parameters may come from an earlier Run that did not ask for marking, and then the
    // fader would leave the mark set.
    const bool faderWillClear = started && controller->fadingParams.isAutoSetUIViewMode;
    if (marks && !faderWillClear) SetFadingView(AppState::Instance(), false);
}

void VnScreenFaderController::Stop() {
    SetFadingView(AppState::Instance(), false);
    Release();
}

void VnScreenFaderController::DoAwake() {
    // A copy, because mode and duration are changed here while the settings are shared.
    fadingParams = Settings().fading.ShallowCopy();
    EventBus::Subscribe<VornAppFadingMode>(RunMessage, this, &VnScreenFaderController::OnFading);
}

void VnScreenFaderController::DoDestroy() { EventBus::Unsubscribe(RunMessage, this); }

bool VnScreenFaderController::StartFade(VornAppFadingMode mode) {
    // A failed attempt leaves hFader empty, so the next call tries again.
    if (!hFader) MakeFader();
    const Ref<VnScreenFader> fader = hFader ? hFader->GetComponent<VnScreenFader>() : nullptr;
    if (!fader) return false;

    fadingParams.mode = mode;
    fader->Fade(fadingParams);
    return true;
}

void VnScreenFaderController::MakeFader() {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(FaderTemplate);
    if (!original) return;
    hFader = Instantiate(original);
    hFader->SetName(AppCommonConfig::AutoFvtObjectPrefix + original->Name());
}

}  // namespace Tavo::ToolKit
