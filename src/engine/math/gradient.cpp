/*
 * Blends colour and opacity from two independent key lists with one search, then joins them.
 */
#include "engine/math/gradient.h"

namespace Tavo {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::* value, float time) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= time) {
            // Ties go to the later entry here and to the earlier one below, so two keys at one
            // time make a sharp step in list order.
            if (!before || key.time >= before->time) before = &key;
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    if (before && after) return Lerp(before->*value, after->*value, InverseLerp(before->time, after->time, time));
    return before ? before->*value : after ? after->*value : Key().*value;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace Tavo
