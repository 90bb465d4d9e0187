/*
 * Launches short-lived fireworks where the screen is pressed, and gives them their sound. A
 * routine polls the input while the component is enabled and passes each point to Launch, which
 * puts an instance of the template under a common root. The sound is a separate component whose
 * instances share two clips and one audio group.
 */
#include "fireworks/entry/firework_spawner.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "interaction/audio/audio_controller.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SecondsBetweenFireworks = 0.1f;
// At a launch every 0.1 seconds, a held finger keeps about 50 fireworks alive.
constexpr float FireworkSeconds = 5;
/// Between the character and the sky.
constexpr float FireworkDepth = 5;

/// Held for the whole run, so that no bang waits for its file.
std::array<Ref<AudioClip>, 2> fireworkSounds;

}  // namespace

void FireworkSpawner::Describe(Type<FireworkSpawner>& type) {
    type.Field("fireworkTemplate", &FireworkSpawner::fireworkTemplate)
        .Field("drawingCamera", &FireworkSpawner::drawingCamera);
}

void FireworkSpawner::WhenEnabled() {
    if (!drawingCamera) drawingCamera = Camera::Main();
    fireworkRoot = SceneObject::Create("FireworksRoot");
    spawnProcess = StartRoutine(Spawn());
}

void FireworkSpawner::WhenDisabled() {
    // Stops before the root goes, since Launch needs the root as the parent of each firework.
    spawnProcess.Stop();
    Destroy(fireworkRoot);
}

Routine FireworkSpawner::Spawn() {
    while (true) {
        // A held mouse button goes before the touches, so a press reported as both launches only
        // once.
        if (Input::MouseButton(0).held) {
            Launch(Input::MousePosition());
        } else {
            for (const Touch& touch : Input::Touches()) Launch(touch.position);
        }
        co_await Seconds(SecondsBetweenFireworks);
    }
}

void FireworkSpawner::Launch(Vector2 screenPoint) {
    if (!drawingCamera) return;
    const Vector2 place = drawingCamera->ScreenToWorld(screenPoint);
    const Placement placement{
        .parent = fireworkRoot->transform(), .position = Vector3(place, FireworkDepth), .rotation = NoRotation};
    Destroy(Instantiate(fireworkTemplate, placement), FireworkSeconds);
}

void PlayFireworkSound::WhenCreated() {
    // One loaded clip is enough to skip the loading; if both failed, the next firework tries
    // again.
    if (fireworkSounds[0] || fireworkSounds[1]) return;
    fireworkSounds = {Resources::Load<AudioClip>("Sounds/fireworks1"), Resources::Load<AudioClip>("Sounds/fireworks2")};
}

void PlayFireworkSound::WhenStarted() {
    using ToolKit::AudioController;
    if (AudioController::GetGroup(FireworkGroupName).SoundsCount() > 0) return;
    if (const Ref<AudioClip>& bang = fireworkSounds[Random::Range(0, 2)])
        AudioController::Play(FireworkGroupName, bang);
}

}  // namespace Tavo::Plimsy
