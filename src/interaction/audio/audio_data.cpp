/*
 * Registers the background sounds' fields by name and gives the registry entry its own copy of the
 * holder's list.
 */
#include "interaction/audio/audio_data.h"

#include <utility>

#include "engine/core/type.h"

namespace Tavo::ToolKit {

void AudioData::Describe(Type<AudioData>& type) {
    type.Field("key", &AudioData::key).Field("audioClip", &AudioData::audioClip).Field("volume", &AudioData::volume);
}

void AudioDataHolder::Describe(Type<AudioDataHolder>& type) { type.Field("audioData", &AudioDataHolder::audioData); }

// The holder must not be null, since `CopyData` reads through it at once.
AudioEntity::AudioEntity(Ref<AudioDataHolder> holder) : localData(std::move(holder)) { CopyData(); }

}  // namespace Tavo::ToolKit
