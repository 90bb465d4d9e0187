#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Tavo {

class AnimatedValue;
class AnimationClip;
class Transform;
struct Track;

/// Writes the values of clips into objects. It finds what the tracks name when it first meets a clip, and keeps each
/// value as it found it, for relative tracks. A track whose object is missing is left out, so that a clip may serve
/// several hierarchies; one whose component or field does not exist is logged.
class Poser {
public:
    Poser();
    ~Poser();

    /// `time` is already wrapped. A weight below 1 blends from the present values.
    void Apply(const Ref<AnimationClip>& clip, Transform& root, float time, float weight = 1);
    /// Puts every value that was ever written back as it was found.
    void Restore();

private:
    /// A clip's tracks as found under one root; null for those that were not.
    struct Binding {
        Ref<AnimationClip> clip;
        Ref<Transform> root;
        std::vector<AnimatedValue*> values;
    };

    const Binding& Bind(const Ref<AnimationClip>& clip, Transform& root);
    AnimatedValue* FindValue(const Track& track, Transform& root);

    // Applying a clip runs callbacks that may bind another, so bindings must not move.
    std::deque<Binding> bindings;
    std::vector<std::unique_ptr<AnimatedValue>> values;
};

}  // namespace Tavo
