#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace Tavo::Plimsy {

/// One star's growing or shrinking, which gathers pace as it goes.
struct StarMotion {
    static constexpr float Idle = -1;
    static constexpr float Waiting = -0.5f;
    /// Progress above this counts as done.
    static constexpr float Accuracy = 0.99f;

    bool HasStarted() const { return process >= -0.01f; }
    bool IsDone() const { return process > Accuracy; }
    void Advance() {
        speed *= speedAcceleration;
        process = Lerp(process, 1, speed);
    }

    float process = Idle;
    float speed = 0;
    float speedAcceleration = 1;
    /// Degrees a tick.
    float rotationSpeed = 0;
    /// The size that is passed on the way.
    float middleSize = 1;
};

/// That of the star that is furthest behind; 1 without stars.
template <class Motions>
float LeastProcess(const Motions& motions) {
    float least = 1;
    for (const StarMotion& motion : motions) least = std::min(least, motion.process);
    return least;
}

/// Goes evenly from `start` to `middle`, which it reaches at the progress `turn`, and from there ever faster to `end`.
inline float SizeOnTheWay(float start, float middle, float end, float turn, float process) {
    const float afterTurn = (process - turn) / (1 - turn);
    return process <= turn ? Lerp(start, middle, process / turn) : Lerp(middle, end, afterTurn * afterTurn);
}

/// Either way round.
inline float RandomSpin(float slowest, float fastest) {
    const float spin = Random::Range(slowest, fastest);
    return Random::Range(0, 2) == 1 ? -spin : spin;
}

/// Lets stars start one after another, on every so many calls.
class StartQueue {
public:
    StartQueue() = default;
    StartQueue(std::size_t count, int callsPerStart) : order(count), callsPerStart(callsPerStart) {
        std::iota(order.begin(), order.end(), 0);
    }

    /// The star that starts with this call, if any.
    std::optional<int> Next() {
        if (activationId == order.size() || ++activationTicksCurrent < callsPerStart) return std::nullopt;
        activationTicksCurrent = 0;
        return order[activationId++];
    }
    void Rewind() { activationId = activationTicksCurrent = 0; }

    std::vector<int> order;

private:
    int callsPerStart = 1;
    int activationTicksCurrent = 0;
    std::size_t activationId = 0;
};

}  // namespace Tavo::Plimsy
