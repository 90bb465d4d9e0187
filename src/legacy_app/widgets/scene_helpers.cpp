/*
 * Small components that fit objects and cameras to the screen, hold a sound back outside its scene
 * and give objects an id. The two that fit do so once, on creation, and do not follow a later
 * change of the screen. The sound is checked on each frame but touched only when the scene changes
 * to or from its own.
 */
#include "legacy_app/widgets/scene_helpers.h"

#include <algorithm>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "foundation/screen/screen_utilities.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit::Legacy {
namespace {

/// The aspect at which an object keeps its width.
constexpr float BaseUIScale = 1.5f;

// Fills in the pattern of a version 4 UUID: the fixed 4 is the version, and the `y` place may only
// hold 8, 9, a or b.
std::string RandomUuid() {
    std::random_device random;
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
        if (digit == 'y') digit = "89ab"[random() % 4];
    }
    return text;
}

}  // namespace

void VnResizerX::Describe(Type<VnResizerX>& type) {
    type.Field("workCamera", &VnResizerX::workCamera)
        .Field("aspectPosCorrect", &VnResizerX::aspectPosCorrect)
        .Field("aspectScaleCorrect", &VnResizerX::aspectScaleCorrect);
}

void VnResizerX::WhenCreated() {
    if (!workCamera) workCamera = Camera::Main();
    const VornAppAspectRatio aspect = AppState::Instance()->Aspect();
    if (std::ranges::count(aspectPosCorrect, aspect) > 0) {
        // How much smaller the camera's view is than the base size. The object moves down by that
        // much, or up if the view is larger.
        const float lostHeight =
            ScreenUtilities::BaseOrthographicSizeToUI() - ScreenUtilities::CalculateCameraSizeToUIView(workCamera);
        transform().SetLocalPosition(transform().LocalPosition() - Vector3(0, lostHeight, 0));
    }
    if (std::ranges::count(aspectScaleCorrect, aspect) > 0) {
        // Only the width changes: an aspect of 1.8 stretches it by 1.8 / 1.5 = 1.2.
        transform().SetLocalScale(transform().LocalScale() * Vector3(workCamera->Aspect() / BaseUIScale, 1, 1));
    }
}

void CameraSizeToUIView::WhenCreated() {
    // A camera on the same object goes before the main one.
    Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    camera->SetOrthographicSize(ScreenUtilities::CalculateCameraSizeToUIView(camera));
}

void RestartFonAudio::Describe(Type<RestartFonAudio>& type) {
    type.Field("foneAudioLevel", &RestartFonAudio::foneAudioLevel);
}

void RestartFonAudio::EachFrame() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    const bool isElsewhere = Scene::Running().Index() != foneAudioLevel;
    // Acts only on a change, so the source is not paused or started afresh on every frame.
    if (!source || isElsewhere == isPaused) return;
    isPaused = isElsewhere;
    if (isPaused) {
        // Remembered before pausing, so that a source that was already silent stays silent on the
        // return.
        wasPlaying = source->IsPlaying();
        source->Pause();
    } else if (wasPlaying) {
        source->Play();
    }
}

VnSceneObjectUid::VnSceneObjectUid() : uid(RandomUuid()) {}

void VnSceneObjectUid::Describe(Type<VnSceneObjectUid>& type) {
    type.Field("uid", &VnSceneObjectUid::uid).Method("DestroyThis", &VnSceneObjectUid::DestroyThis);
}

// The count includes this component, so a second one on the same object removes itself and the
// first keeps its id.
void VnSceneObjectUid::Reset() {
    if (GetComponents<VnSceneObjectUid>().size() > 1) DestroyThis();
}

}  // namespace Tavo::ToolKit::Legacy
