/*
 * Steps through the clips found under Sounds/de, shows the name and place of the current one and
 * plays it. WhenStarted loads the list and restores the saved place without playing. NextSound and
 * PrevSound move through GoTo and then play through RepeatSound. An empty list leaves the place at
 * 0 and plays nothing.
 */
#include "legacy_app/audio/sounds_scene_controller.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/engine_prefs.h"

namespace Tavo::Plimsy {
namespace {

constexpr const char* CurrentSoundKey = "CurrentSound";

}  // namespace

void SoundsSceneController::Describe(Type<SoundsSceneController>& type) {
    type.Field("soundName", &SoundsSceneController::soundName)
        .Method("NextSound", &SoundsSceneController::NextSound)
        .Method("PrevSound", &SoundsSceneController::PrevSound)
        .Method("RepeatSound", &SoundsSceneController::RepeatSound);
}

void SoundsSceneController::WhenStarted() {
    allSounds = Resources::LoadAll<AudioClip>("Sounds/de");
    GoTo(EnginePrefs::GetInt(CurrentSoundKey));
}

void SoundsSceneController::GoTo(int index) {
    const int count = static_cast<int>(allSounds.size());
    if (count == 0) return;
    // A C++ remainder keeps the sign of its left side, so count is added before the second one.
    // With 5 clips, -1 becomes 4 and 5 becomes 0. A saved index beyond a list that has shrunk is
    // brought into range the same way.
    currentSound = (index % count + count) % count;
    // Places count from 0, so the last of 5 clips reads 4/4.
    soundName->SetText(fmt::format("{}\n{}/{}", allSounds[currentSound]->Name(), currentSound, count - 1));
}

void SoundsSceneController::NextSound() {
    GoTo(currentSound + 1);
    // Saved after GoTo, so the wrapped index is stored.
    EnginePrefs::SetInt(CurrentSoundKey, currentSound);
    RepeatSound();
}

void SoundsSceneController::PrevSound() {
    GoTo(currentSound - 1);
    RepeatSound();
}

void SoundsSceneController::RepeatSound() {
    if (allSounds.empty()) return;
    const auto audioSource = GetComponent<AudioSource>();
    audioSource->SetClip(allSounds[currentSound]);
    audioSource->Play();
}

}  // namespace Tavo::Plimsy
