#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/vector.h"

namespace Tavo {

/// A small, fast stream of random numbers (PCG32) that is the same on every platform for the same seed.
class RandomSource {
public:
    /// Differs from run to run.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextBits();

    /// 0..1, both ends included.
    float Value();

    /// Both ends included.
    float Range(float min, float max);

    /// `max` is excluded, also when it is the smaller one; equal limits give `min`.
    int Range(int min, int max);

    Vector2 OnUnitCircle();
    Vector2 InUnitCircle();
    Vector3 OnUnitSphere();
    Vector3 InUnitSphere();

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::iter_swap(std::begin(items) + (count - 1), std::begin(items) + Range(0, count));
        }
    }

private:
    std::uint64_t state = 0;
};

/// The calling thread's shared random source; seed it to make a run repeatable.
namespace Random {

RandomSource& Source();

inline void Seed(std::uint64_t seed) { Source().Seed(seed); }
inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline Vector2 InUnitCircle() { return Source().InUnitCircle(); }
inline Vector3 InUnitSphere() { return Source().InUnitSphere(); }

}  // namespace Random
}  // namespace Tavo
