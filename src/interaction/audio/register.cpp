/*
 * Makes the audio module's four described types known to the type system in one call, without
 * exposing their headers to the caller.
 */
#include "interaction/audio/register.h"

#include "engine/core/type.h"
#include "interaction/audio/audio_bundle_settings.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/audio/audio_data.h"
#include "interaction/audio/mixer_routing.h"

namespace Tavo::ToolKit {

void RegisterSounds() {
    RegisterTypes<AdditionalAudioBundleLoadSettings, AudioController, AudioDataHolder, AudioMixerGroupSettings>();
}

}  // namespace Tavo::ToolKit
