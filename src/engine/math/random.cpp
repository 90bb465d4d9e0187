/*
 * Draws its numbers from one 64-bit state that NextBits advances, so the count and order of draws
 * decide what a seed yields.
 */
#include "engine/math/random.h"

#include <bit>
#include <random>

namespace Tavo {

RandomSource::RandomSource() : RandomSource(std::random_device()()) {}

void RandomSource::Seed(std::uint64_t seed) {
    state = 0;
    NextBits();
    state += seed;
    NextBits();
}

std::uint32_t RandomSource::NextBits() {
    const std::uint64_t old = std::exchange(state, state * 6364136223846793005u + 1442695040888963407u);
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomSource::Value() {
    constexpr std::uint32_t Largest = (1u << 24) - 1;  // every whole number up to here is a float
    return static_cast<float>(NextBits() & Largest) / Largest;
}

float RandomSource::Range(float min, float max) {
    // Rounding in the blend could step past a limit.
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int RandomSource::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits onto the span: bits of 0x80000000 and a span of 6 give 3. Range(5, 2)
    // yields 5, 4 or 3.
    const auto step = static_cast<std::int64_t>((NextBits() * static_cast<std::uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

Vector2 RandomSource::OnUnitCircle() { return Rotated(Vector2(1, 0), 360 * Value()); }

Vector2 RandomSource::InUnitCircle() {
    // The root spreads points evenly over the area, and the separate statement fixes that the
    // radius is drawn before the angle.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 RandomSource::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

Vector3 RandomSource::InUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

RandomSource& Random::Source() {
    thread_local RandomSource source;
    return source;
}

}  // namespace Tavo
