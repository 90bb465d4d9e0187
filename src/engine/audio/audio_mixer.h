#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace Tavo {

/// One group of a mixer, as it is stored.
struct MixerGroupData {
    static void Describe(Type<MixerGroupData>& type);

    std::string name;
    std::string parent;     ///< An earlier group that this one feeds; empty for the output.
    float decibels = 0;     ///< 0 leaves the level as it is.
    std::string parameter;  ///< The name under which `decibels` is exposed, if any.
};

/// A stage that sources can be sent through, with a level of its own.
class AudioMixerGroup : public Tracked {
public:
    AudioMixerGroup(MixerGroupData data, Ref<AudioMixerGroup> parent);

    const std::string& Name() const { return data.name; }
    /// The linear gain from here to the output.
    float Gain() const;

private:
    friend class AudioMixer;

    float Decibels() const { return setDecibels.value_or(data.decibels); }

    MixerGroupData data;
    Ref<AudioMixerGroup> parent;
    std::optional<float> setDecibels;
};

/// A tree of mixer groups whose levels can be exposed as named parameters, in decibels.
class AudioMixer : public DataAsset {
public:
    static void Describe(Type<AudioMixer>& type);

    AudioMixer() = default;
    explicit AudioMixer(std::vector<MixerGroupData> stored);

    /// In stored order.
    const std::vector<Ref<AudioMixerGroup>>& Groups() const { return groups; }

    // Each answers none or false for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool SetFloat(std::string_view parameter, float decibels);
    /// Goes back to the stored level.
    bool ClearFloat(std::string_view parameter);

private:
    void BuildGroups();
    AudioMixerGroup* Exposing(std::string_view parameter) const;

    std::vector<MixerGroupData> stored;
    std::vector<Ref<AudioMixerGroup>> groups;
};

}  // namespace Tavo
