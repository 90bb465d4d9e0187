/*
 * Reads keyed values and works out what they say at a moment. Check runs after a track is read and
 * secures what evaluation counts on: at least one key, times in order and one width. Evaluate
 * finds the keys on either side of the time and blends them by spline or ease; outside the keys it
 * uses the stepped value.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/math/color.h"

namespace Tavo {

/// `[time, value]` or `[time, value, ease]`. A value is a number, a flag, a colour's text, or two to four numbers.
template <>
struct Codec<TrackKey> {
    static void Read(const Json& json, TrackKey& key, ReadContext& context) {
        const Json::Array& parts = json.AsArray();
        if (parts.size() != 2 && parts.size() != 3) throw FormatError("a key is [time, value] or [time, value, ease]");
        key.time = parts[0].AsFloat();
        ReadValue(parts[1], key);
        key.hasEase = parts.size() == 3;
        if (key.hasEase) Codec<Ease>::Read(parts[2], key.ease, context);
    }

    static Json Write(const TrackKey& key) {
        Json::Array numbers;
        // A single number becomes an array of one and a colour four numbers, forms that ReadValue
        // also takes.
        for (int i = 0; i < key.width; ++i) numbers.emplace_back(key.value[i]);
        Json::Array parts{key.time, numbers};
        if (key.hasEase) parts.emplace_back(EnumName(key.ease));
        return parts;
    }

private:
    static void ReadValue(const Json& json, TrackKey& key) {
        if (json.IsText()) {
            key.value = FromJson<Color>(json).ToVector();
            key.width = 4;
        } else if (json.IsArray()) {
            key.width = static_cast<int>(json.AsArray().size());
            if (key.width < 1 || key.width > 4) throw FormatError("a value has one to four numbers");
            for (int i = 0; i < key.width; ++i) key.value[i] = json.AsArray()[i].AsFloat();
        } else {
            // The width stays at its default of 1, and a flag becomes 1 or 0.
            key.value.x = json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat();
        }
    }
};

namespace {

void Check(const Track& track) {
    if (track.field.empty()) throw FormatError("a track needs a field");
    if (track.keys.empty()) throw FormatError("a track needs keys");
    // Equal times pass, and make the value jump at that moment.
    if (!std::ranges::is_sorted(track.keys, {}, &TrackKey::time))
        throw FormatError("the keys are not in order of time");
    const auto differ = [](const TrackKey& a, const TrackKey& b) { return a.width != b.width; };
    if (std::ranges::adjacent_find(track.keys, differ) != track.keys.end()) {
        throw FormatError("the keys do not all have the same number of values");
    }
}

/// How many keys have been reached.
size_t Reached(const std::vector<TrackKey>& keys, float time) {
    // A key counts from exactly its own time: keys at 0, 1 and 2 give 2 for time 1.
    return std::ranges::upper_bound(keys, time, {}, &TrackKey::time) - keys.begin();
}

/// The speed of a spline at a key: that of the line between its neighbours, and none at the ends.
Vector4 SpeedAt(const std::vector<TrackKey>& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return Vector4(0);
    // Never divides by zero for Evaluate, whose two keys differ in time and both lie within this
    // stretch.
    return (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
}

Vector4 Hermite(Vector4 from, Vector4 leaving, Vector4 to, Vector4 arriving, float t) {
    // The speeds are per span, not per second. At t = 0.5 they shift the midpoint by (leaving -
    // arriving) / 8.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace

void Track::Describe(Type<Track>& type) {
    type.Field("path", &Track::path)
        .Field("component", &Track::component)
        .Field("field", &Track::field)
        .Field("keys", &Track::keys)
        .Field("ease", &Track::ease)
        .Field("spline", &Track::spline)
        .Field("relative", &Track::relative)
        .AfterRead(Check);
}

Vector4 Track::Evaluate(float time) const {
    const size_t next = Reached(keys, time);
    if (next == 0 || next == keys.size()) return EvaluateStepped(time);
    const TrackKey &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // A key with its own ease leaves the spline on the way to it.
    if (spline && !to.hasEase) {
        return Hermite(from.value, SpeedAt(keys, next - 1) * span, to.value, SpeedAt(keys, next) * span, t);
    }
    // From 0 at time 1 to 10 at time 3, time 1.5 gives t = 0.25, which InOutSine turns into about
    // 1.46. Unclamped, as some eases pass 1.
    return LerpUnclamped(from.value, to.value, Eased(to.hasEase ? to.ease : ease, t));
}

// The max gives the first key for earlier times instead of wrapping below zero; without keys, at
// throws.
Vector4 Track::EvaluateStepped(float time) const { return keys.at(std::max<size_t>(Reached(keys, time), 1) - 1).value; }

}  // namespace Tavo
