/*
 * Does the carousel's arithmetic: a running mean for finger steps, a table that turns a speed
 * curve into the share of the way covered, and the rounding of ways to whole slots.
 */
#include "legacy_app/carousel/motion.h"

#include <cmath>
#include <numeric>

#include "engine/math/scalar.h"

namespace Tavo::Plimsy {

void MyShitList::AddItem(float value) {
    if (std::ssize(values) < size) return values.push_back(value);
    // A list of size zero stays empty, and its mean is 0.
    if (values.empty()) return;
    values[oldest] = value;
    oldest = (oldest + 1) % values.size();
}

float MyShitList::getMyShitValue() const {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

GlideProfile::GlideProfile(const Curve& speed) {
    if (speed.Empty()) return;
    float sum = 0;
    for (float time = speed.Keys().front().time; time < speed.EndTime(); time += DiscretizationStep) {
        covered.push_back(sum += speed.Evaluate(time) * DiscretizationStep);
    }
}

float GlideProfile::At(float progress) const {
    if (covered.empty() || covered.back() == 0) return 0;
    const int step = Clamp(FloorToInt(progress / DiscretizationStep), 0, static_cast<int>(covered.size()) - 1);
    // Dividing by the total makes the last entry 1, so only the shape of the speed curve matters,
    // not its height.
    return covered[step] / covered.back();
}

float SnapToSlots(float distance, float from, float pitch) {
    // From 1 by 3 with a pitch of 3.5 is 0.5 too far, so the result is 2.5.
    const float beyond = std::fmod(distance + from, pitch);
    return std::abs(beyond) < pitch / 2 ? distance - beyond : distance + (Sign(beyond) * pitch - beyond);
}

int ShorterWayRound(int from, int to, int count) {
    const int steps = from - to;
    if (std::abs(steps) <= count / 2) return steps;
    return steps <= 0 ? steps + count : steps - count;
}

}  // namespace Tavo::Plimsy
