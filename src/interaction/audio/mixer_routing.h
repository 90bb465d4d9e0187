#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Tavo::ToolKit {

/// The app's one mixer. While its asset is missing there are no groups, and the parameter operations answer false.
namespace VornAudioMixer {

inline constexpr std::string_view ResourcePath = "AudioMixers/VornAudioMixer";

/// Loads the mixer unless it is loaded; every other operation does so first.
void Initialize();
Ref<AudioMixer> Mixer();
Ref<AudioMixerGroup> GetGroup(const std::string& name);

/// Exposed parameters are in decibels; with `convertDB` the value is a linear volume instead.
bool GetFloat(std::string_view name, float& value, bool convertDB = false);
bool SetFloat(std::string_view name, float value, bool convertDB = false);
bool ClearFloat(std::string_view name);

/// -144 for a volume of 0 or less.
float AudioVolumeToDecibel(float volume);
float DecibelToAudioVolume(float decibel);

}  // namespace VornAudioMixer

/// Clips that go to one mixer group.
struct LabeledAudioClipGroup {
    static void Describe(Type<LabeledAudioClipGroup>& type);

    std::string groupName;
    std::vector<Ref<AudioClip>> clips;
};

/// Sends single clips to another mixer group than that of their sound group.
class AudioMixerGroupSettings : public DataAsset {
public:
    static void Describe(Type<AudioMixerGroupSettings>& type);

    /// The packaged settings, or empty ones.
    static Ref<AudioMixerGroupSettings> Instance();

    /// The first label that lists the clip; empty when none does.
    std::string GetAudioMixerGroupName(const Ref<AudioClip>& clip) const;
    /// Takes over changes to `audioGroups`; loading does so.
    void InitMapData();

    std::vector<LabeledAudioClipGroup> audioGroups;

private:
    std::unordered_map<Ref<AudioClip>, std::string> clipsToGroupName;
};

}  // namespace Tavo::ToolKit
