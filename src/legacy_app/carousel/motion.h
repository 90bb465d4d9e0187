#pragma once

#include <vector>

#include "engine/math/curve.h"

namespace Tavo::Plimsy {

/// The mean of the latest few values.
class MyShitList {
public:
    explicit MyShitList(int size = 0) : size(size) {}

    void AddItem(float value);
    /// 0 without values.
    float getMyShitValue() const;

private:
    int size;
    std::vector<float> values;
    std::size_t oldest = 0;
};

/// A curve of speed over the time from 0 to 1, summed up into the way that has been covered.
class GlideProfile {
public:
    static constexpr float DiscretizationStep = 0.01f;

    GlideProfile() = default;
    explicit GlideProfile(const Curve& speed);

    /// The share of the whole way, at a share of the whole time.
    float At(float progress) const;

private:
    std::vector<float> covered;
};

/// Changes the distance by as little as brings something at `from` to rest on a multiple of `pitch`.
float SnapToSlots(float distance, float from, float pitch);

/// By how many slots a ring of `count` moves to the right to get from one index to another, the shorter way round.
int ShorterWayRound(int from, int to, int count);

}  // namespace Tavo::Plimsy
