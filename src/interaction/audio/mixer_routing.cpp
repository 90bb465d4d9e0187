/*
 * Keeps one mixer for the whole process in a file-level variable, beside a map of its groups by
 * name. Parameter and group operations go through Initialize first, so callers need no set-up
 * call. The second half of the code routes single clips: the labels in audioGroups are flattened
 * into a table from clip to group name, which GetAudioMixerGroupName then reads.
 */
#include "interaction/audio/mixer_routing.h"

#include <cmath>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/engine_log.h"
#include "engine/core/type.h"
#include "foundation/text/string_extensions.h"
#include "services/settings/config_asset_creator.h"

namespace Tavo::ToolKit {

namespace VornAudioMixer {
namespace {

constexpr float SilenceInDecibels = -144;

Ref<AudioMixer> mixer;
std::unordered_map<std::string, Ref<AudioMixerGroup>> groups;

}  // namespace

void Initialize() {
    // After a failed load the mixer is still null, so the next call tries again.
    if (mixer) return;
    mixer = Resources::Load<AudioMixer>(ResourcePath);
    if (!mixer) return;
    groups.clear();
    for (const Ref<AudioMixerGroup>& group : mixer->Groups()) {
        // The first group of a name stays in the map; a later one is reported and cannot be
        // reached through GetGroup.
        if (!groups.emplace(group->Name(), group).second) {
            EngineLog::Error(StringExtensions::WithTime("Audio mixer groups must have unique names"));
        }
    }
}

Ref<AudioMixer> Mixer() {
    Initialize();
    return mixer;
}

Ref<AudioMixerGroup> GetGroup(const std::string& name) {
    Initialize();
    const auto found = groups.find(name);
    return found != groups.end() ? found->second : nullptr;
}

bool GetFloat(std::string_view name, float& value, bool convertDB) {
    // The value is written even when the answer is false: 0 dB, or a volume of 1 with convertDB.
    const std::optional<float> decibels = Mixer() ? mixer->GetFloat(name) : std::nullopt;
    value = convertDB ? DecibelToAudioVolume(decibels.value_or(0)) : decibels.value_or(0);
    return decibels.has_value();
}

bool SetFloat(std::string_view name, float value, bool convertDB) {
    return Mixer() && mixer->SetFloat(name, convertDB ? AudioVolumeToDecibel(value) : value);
}

bool ClearFloat(std::string_view name) { return Mixer() && mixer->ClearFloat(name); }

// A volume of 0.1 gives -20 dB. The floor stands in for log10(0), which is minus infinity.
float AudioVolumeToDecibel(float volume) { return volume > 0 ? 20 * std::log10(volume) : SilenceInDecibels; }
// Silence does not come back as exactly 0: -144 dB gives about 0.00000006.
float DecibelToAudioVolume(float decibel) { return std::pow(10.0f, decibel / 20); }

}  // namespace VornAudioMixer

void LabeledAudioClipGroup::Describe(Type<LabeledAudioClipGroup>& type) {
    type.Field("groupName", &LabeledAudioClipGroup::groupName).Field("clips", &LabeledAudioClipGroup::clips);
}

void AudioMixerGroupSettings::Describe(Type<AudioMixerGroupSettings>& type) {
    type.Field("audioGroups", &AudioMixerGroupSettings::audioGroups).AfterRead(&AudioMixerGroupSettings::InitMapData);
}

Ref<AudioMixerGroupSettings> AudioMixerGroupSettings::Instance() {
    static Ref<AudioMixerGroupSettings> instance;
    if (!instance) {
        instance =
            ConfigAssetCreator::CreateFromResources<AudioMixerGroupSettings>("AudioMixers/", "AudioMixerGroupSettings");
    }
    return instance;
}

std::string AudioMixerGroupSettings::GetAudioMixerGroupName(const Ref<AudioClip>& clip) const {
    const auto found = clipsToGroupName.find(clip);
    return found != clipsToGroupName.end() ? found->second : std::string();
}

void AudioMixerGroupSettings::InitMapData() {
    clipsToGroupName.clear();
    for (const auto& [groupName, clips] : audioGroups) {
        for (const Ref<AudioClip>& clip : clips) {
            // emplace keeps the entry that is there, so the first label wins for a clip listed
            // twice.
            if (clip) clipsToGroupName.emplace(clip, groupName);
        }
    }
}

}  // namespace Tavo::ToolKit
