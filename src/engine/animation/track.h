#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/vector.h"

namespace Tavo {

template <class T>
class Type;

/// What a track says at one moment.
struct TrackKey {
    float time = 0;
    Vector4 value{0};
    /// How many of the value's numbers were given.
    int width = 1;
    /// The pace on the way to this key; the track's own when `hasEase` is not set.
    Ease ease = Ease::Linear;
    bool hasEase = false;
};

/// The course of one value of one object over a clip's time; docs/animation.md gives the form.
struct Track {
    static void Describe(Type<Track>& type);

    /// The object, as names from the animated root downwards; empty for the root.
    std::string path{};
    /// The type that has the field; empty for the object's own "position", "rotation", "scale" and "active".
    std::string component{};
    std::string field{};
    /// In order of time, all of one width.
    std::vector<TrackKey> keys{};
    Ease ease = Ease::InOutSine;
    /// Curves through the keys without stopping at each, in place of easing.
    bool spline = false;
    /// The keys are added to the value that was there before any clip played; a scale is multiplied.
    bool relative = false;

    /// Level before the first key and after the last.
    Vector4 Evaluate(float time) const;
    /// The value of the latest key that has been reached.
    Vector4 EvaluateStepped(float time) const;
};

}  // namespace Tavo
