/*
 * Ties an animation track to the value it drives, either a property of the object's transform or
 * the numbers in a field of one of its components. The constructor finds the target, throwing
 * FormatError if there is none, and remembers the value it has then. Apply reads the current
 * value, changes the numbers that the track drives and writes the whole back; Restore returns to
 * the remembered value.
 */
#include "engine/animation/animated_value.h"

#include <optional>

#include "engine/animation/track.h"
#include "engine/core/bytes.h"
#include "engine/scene/component.h"

namespace Tavo {
namespace {

constexpr std::string_view VectorChannels = "xyzw";
constexpr std::string_view ColorChannels = "rgba";
constexpr int AxisZ = 2;

/// The channel that a field's name ends in, as in "color.a".
std::optional<int> NamedChannel(std::string_view field) {
    if (field.size() < 2 || field[field.size() - 2] != '.') return std::nullopt;
    // npos is the largest size_t, so the minimum picks the set that has the letter: "a" gives 3
    // from "rgba", just as "w" does from "xyzw".
    const size_t channel = std::min(VectorChannels.find(field.back()), ColorChannels.find(field.back()));
    return channel == std::string_view::npos ? std::nullopt : std::optional(static_cast<int>(channel));
}

/// Which numbers of a value a track drives.
struct Channels {
    int first = 0;
    int count = 0;
};

/// A lone number turns a rotation about z, and stands for all the numbers of anything else.
Channels ChannelsOf(const Track& track, bool isRotation) {
    // The first key sets the width for the whole track, so a track needs at least one key.
    const int width = track.keys.front().width;
    if (const auto channel = NamedChannel(track.field)) return {*channel, 1};
    if (width > 1) return {0, width};
    return isRotation ? Channels{AxisZ, 1} : Channels{0, 4};
}

}  // namespace

AnimatedValue::AnimatedValue(SceneObject& object, const Track& track)
    : name(track.field.substr(0, track.field.size() - (NamedChannel(track.field) ? 2 : 0))) {
    track.component.empty() ? FindOwnValue(object) : FindField(object, track);
    found = Get();
}

void AnimatedValue::FindOwnValue(SceneObject& object) {
    target = object.transform();
    if (name == "position") {
        kind = Kind::Position;
    } else if (name == "rotation") {
        kind = Kind::Rotation;
    } else if (name == "scale") {
        kind = Kind::Scale;
    } else if (name == "active") {
        kind = Kind::Active;
        stepped = true;
    } else {
        throw FormatError("the field \"" + name + "\" needs a component");
    }
}

void AnimatedValue::FindField(SceneObject& object, const Track& track) {
    if (const TypeInfo* type = Types::Find(track.component)) target = object.GetComponent(*type);
    if (!target) throw FormatError("\"" + object.Name() + "\" has no " + track.component);

    if (const auto number = NumberField::Find(target->GetType(), name)) {
        numbers.push_back(*number);
        // Only float and double fields are blended; any other number, such as an int, jumps from
        // key to key.
        stepped = *number->FieldType().cppType != typeid(float) && *number->FieldType().cppType != typeid(double);
        return;
    }
    for (const char channel : VectorChannels) {
        if (const auto number = NumberField::Find(target->GetType(), name + '.' + channel)) numbers.push_back(*number);
    }
    if (numbers.empty()) throw FormatError(track.component + " has no field \"" + name + "\" of numbers");
}

Vector4 AnimatedValue::Get() const {
    if (kind == Kind::Field) {
        Vector4 value(0);
        for (int i = 0; i < std::ssize(numbers); ++i) value[i] = numbers[i].Get(*target);
        return value;
    }
    const auto& transform = static_cast<const Transform&>(*target);
    switch (kind) {
        case Kind::Position: return {transform.LocalPosition(), 0};
        case Kind::Rotation: return {transform.LocalEulerAngles(), 0};
        case Kind::Scale: return {transform.LocalScale(), 0};
        default: return Vector4(transform.sceneObject().ActiveSelf() ? 1.0f : 0.0f);
    }
}

void AnimatedValue::Set(Vector4 value) {
    if (kind == Kind::Field) {
        // The target is checked before each number, in case setting the one before has destroyed
        // it.
        for (int i = 0; i < std::ssize(numbers) && target; ++i) numbers[i].Set(*target, value[i]);
        return;
    }
    auto& transform = static_cast<Transform&>(*target);
    switch (kind) {
        case Kind::Position: return transform.SetLocalPosition(value);
        case Kind::Rotation: return transform.SetLocalEulerAngles(value);
        case Kind::Scale: return transform.SetLocalScale(value);
        default: return transform.sceneObject().SetActive(value.x != 0);
    }
}

void AnimatedValue::Apply(const Track& track, float time, float weight) {
    // A stepped value can't be mixed, so it takes effect whole from half weight on.
    if (!target || (stepped && weight < 0.5f)) return;
    const Vector4 keyed = stepped ? track.EvaluateStepped(time) : track.Evaluate(time);
    const bool isLone = track.keys.front().width == 1;
    const auto [first, count] = ChannelsOf(track, kind == Kind::Rotation);

    // Starts from the current value, so numbers the track doesn't drive stay, and a partial weight
    // blends onto whatever is there already.
    Vector4 value = Get();
    for (int i = first; i < first + count; ++i) {
        float wanted = keyed[isLone ? 0 : i - first];
        // Counts from the value found at the start, not the current one, so it doesn't add up over
        // the frames. A found 2 and a keyed 1.5 make a scale of 3, but a position of 3.5.
        if (track.relative) wanted = kind == Kind::Scale ? found[i] * wanted : found[i] + wanted;
        if (weight >= 1 || stepped) {
            value[i] = wanted;
        } else {
            // Angles need a blend of their own: halfway from 350 to 10 degrees, a plain Lerp would
            // give 180, the opposite direction.
            value[i] = kind == Kind::Rotation ? LerpAngle(value[i], wanted, weight) : Lerp(value[i], wanted, weight);
        }
    }
    Set(value);
}

void AnimatedValue::Restore() {
    if (target) Set(found);
}

}  // namespace Tavo
