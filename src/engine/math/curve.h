#pragma once

#include <initializer_list>
#include <vector>

namespace Tavo {

/// A point of a curve with the slopes on either side; an infinite slope holds the earlier value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A cubic Hermite curve through keys, level before the first and after the last.
class Curve {
public:
    Curve() = default;
    Curve(std::vector<Keyframe> keys);
    Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve Eased(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Returns the key's index, or -1 and adds nothing when its time is taken.
    int AddKey(const Keyframe& key);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Tavo
