/*
 * Resolves a clip's tracks under a root once, after which each Apply writes through the stored
 * pointers. Clips that drive the same value share one entry. Restore walks that shared list,
 * whichever clip brought an entry in.
 */
#include "engine/animation/poser.h"

#include "engine/animation/animated_value.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/bytes.h"
#include "engine/core/engine_log.h"
#include "engine/scene/transform.h"

namespace Tavo {

// Defined here because deleting the held values needs AnimatedValue to be complete.
Poser::Poser() = default;
Poser::~Poser() = default;

void Poser::Apply(const Ref<AnimationClip>& clip, Transform& root, float time, float weight) {
    const Binding& binding = Bind(clip, root);
    // The clip is tested at each step because a callback may destroy it.
    for (size_t i = 0; i < binding.values.size() && binding.clip; ++i) {
        if (AnimatedValue* value = binding.values[i]) value->Apply(binding.clip->Tracks()[i], time, weight);
    }
}

void Poser::Restore() {
    for (size_t i = 0, count = values.size(); i < count; ++i) values[i]->Restore();
}

const Poser::Binding& Poser::Bind(const Ref<AnimationClip>& clip, Transform& root) {
    for (const Binding& binding : bindings) {
        if (binding.clip == clip && binding.root.Get() == &root) return binding;
    }
    // Stored even when tracks fail, so a mistake is logged once and a missing object is not
    // searched for again.
    Binding& binding = bindings.emplace_back(Binding{clip, root, std::vector<AnimatedValue*>(clip->Tracks().size())});
    for (size_t i = 0; i < binding.values.size(); ++i) {
        try {
            binding.values[i] = FindValue(clip->Tracks()[i], root);
        } catch (const FormatError& mistake) {
            EngineLog::Error("Clip \"" + clip->Name() + "\": " + mistake.what());
        }
    }
    return binding;
}

AnimatedValue* Poser::FindValue(const Track& track, Transform& root) {
    const Ref<Transform> object = track.path.empty() ? Ref<Transform>(root) : root.Find(track.path);
    if (!object) return nullptr;
    auto wanted = std::make_unique<AnimatedValue>(object->sceneObject(), track);
    // Reusing the known value keeps the state that was found first.
    for (const auto& known : values) {
        if (known->IsSameAs(*wanted)) return known.get();
    }
    return values.emplace_back(std::move(wanted)).get();
}

}  // namespace Tavo
