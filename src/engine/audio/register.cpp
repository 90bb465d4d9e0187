/*
 * Registers the audio types with the engine and ties the .ogg extension to a loader that builds a
 * clip from the file's bytes.
 */
#include "engine/audio/register.h"

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type.h"

namespace Tavo {
namespace {

Ref<Asset> LoadClip(const AssetSource& source) { return AudioClip::FromFile(source.ReadBytes()); }

}  // namespace

void RegisterAudio() {
    RegisterTypes<AudioClip, AudioListener, AudioMixer, AudioSource>();
    RegisterAssetLoader(".ogg", LoadClip);
}

}  // namespace Tavo
