/*
 * Registers the older front end's music, voice bundle and sound browsing components, with the
 * bundle settings, as engine types.
 */
#include "legacy_app/audio/register.h"

#include "engine/core/type.h"
#include "legacy_app/audio/audio_bundle.h"
#include "legacy_app/audio/audio_manager.h"
#include "legacy_app/audio/sounds_scene_controller.h"

namespace Tavo::Plimsy {

void RegisterLegacyAudio() {
    RegisterTypes<AdditionalAudioLoadSettings, AudioBundle, AudioManager, SoundsSceneController>();
}

}  // namespace Tavo::Plimsy
