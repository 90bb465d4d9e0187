/*
 * Builds a tree of groups from their stored descriptions and lets code change the levels by
 * parameter name. A level set at run time overrides the stored one until it is cleared, and the
 * stored data stays untouched. Gain is worked out anew at each call, so a change also reaches the
 * groups that feed the changed one.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/bytes.h"
#include "engine/core/type.h"

namespace Tavo {

void MixerGroupData::Describe(Type<MixerGroupData>& type) {
    type.Field("name", &MixerGroupData::name)
        .Field("parent", &MixerGroupData::parent)
        .Field("decibels", &MixerGroupData::decibels)
        .Field("parameter", &MixerGroupData::parameter);
}

AudioMixerGroup::AudioMixerGroup(MixerGroupData data, Ref<AudioMixerGroup> parent)
    : data(std::move(data)), parent(std::move(parent)) {}

// Levels multiply along the way to the output: -20 decibels are a gain of 0.1, and below a parent
// that is also at -20 the result is 0.01.
float AudioMixerGroup::Gain() const { return std::pow(10.0f, Decibels() / 20) * (parent ? parent->Gain() : 1); }

void AudioMixer::Describe(Type<AudioMixer>& type) {
    // Reading fills only the stored list; the groups have to be built from it afterwards.
    type.Field("groups", &AudioMixer::stored).AfterRead(&AudioMixer::BuildGroups);
}

AudioMixer::AudioMixer(std::vector<MixerGroupData> stored) : stored(std::move(stored)) { BuildGroups(); }

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposing(parameter);
    return group ? std::optional(group->Decibels()) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposing(parameter);
    if (group) group->setDecibels = decibels;
    return group != nullptr;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    AudioMixerGroup* group = Exposing(parameter);
    if (group) group->setDecibels.reset();
    return group != nullptr;
}

// Makes new groups each time, so levels set at run time do not carry over, and whoever holds an
// old group keeps that one.
void AudioMixer::BuildGroups() {
    groups.clear();
    for (const MixerGroupData& data : stored) {
        Ref<AudioMixerGroup> parent;
        if (!data.parent.empty()) {
            // Only groups already built are searched. A parent thus comes before its children and
            // no circle can form, which Gain needs to come to an end.
            const auto found = std::ranges::find(groups, data.parent, [](const auto& group) { return group->Name(); });
            if (found == groups.end()) throw FormatError("No earlier mixer group is named \"" + data.parent + '"');
            parent = *found;
        }
        groups.push_back(New<AudioMixerGroup>(data, parent));
    }
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    // An empty parameter marks a group as not exposed, so it must not match here.
    if (parameter.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(groups, [&](const auto& group) { return group->data.parameter == parameter; });
    return found != groups.end() ? found->Get() : nullptr;
}

}  // namespace Tavo
