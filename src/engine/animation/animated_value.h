#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/vector.h"

namespace Tavo {

class SceneObject;
struct Track;

/// Up to four numbers of one object that tracks can drive: a part of its pose, its switch, or a described field.
class AnimatedValue {
public:
    /// Throws `FormatError` when the object lacks the track's component or field.
    AnimatedValue(SceneObject& object, const Track& track);

    /// Whether both stand for the same value, whichever of its numbers their tracks name.
    bool IsSameAs(const AnimatedValue& other) const { return target == other.target && name == other.name; }

    /// Does nothing once the target is gone.
    void Apply(const Track& track, float time, float weight);
    void Restore();

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    void FindOwnValue(SceneObject& object);
    void FindField(SceneObject& object, const Track& track);
    Vector4 Get() const;
    void Set(Vector4 value);

    Ref<Object> target;
    /// The field, without the channel that a track may add.
    std::string name;
    Kind kind = Kind::Field;
    std::vector<NumberField> numbers;
    /// Whole numbers and flags jump from key to key.
    bool stepped = false;
    Vector4 found{0};
};

}  // namespace Tavo
