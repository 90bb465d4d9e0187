/*
 * Measures segments and lines with dot and cross products, and packs a float into four channels
 * and back. The functions share no state. Encoding and decoding agree only while their two factor
 * tables stay reciprocal, entry by entry.
 */
#include "foundation/math/math_utils.h"

#include <cmath>

namespace Tavo::ToolKit::MathUtils {
namespace {

constexpr Vector4 EncodingFactors(1, 255, 65025, 16581375);
constexpr Vector4 DecodingFactors(1, 0.003921569f, 1.53787e-5f, 6.030863e-8f);

// Equal ends enclose nothing, so a segment along one axis can only be matched on the other; hence
// the tests on both x and y.
bool LiesBetween(float value, float a, float b) { return (value - a < 0) != (value - b < 0); }
bool IsFraction(float value) { return value >= 0 && value <= 1; }

}  // namespace

float DistanceToSegment(Vector3 start, Vector3 end, Vector3 point) {
    const float length = Distance(start, end);
    // Too short to give a direction, the segment counts as its start. The negated test also
    // catches a NaN length.
    if (!(length > SmallestFloat)) return Distance(start, point);

    const Vector3 direction = (end - start) * (1 / length);
    const Vector3 offset = point - start;
    return Length(offset - direction * Clamp(Dot(offset, direction), 0, length));
}

bool LinesIntersect(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2) {
    const Vector2 first = end1 - start1;
    const Vector2 second = end2 - start2;
    const Vector2 gap = start2 - start1;

    const float side = Cross(gap, first);
    if (side == 0) return LiesBetween(start2.x, start1.x, end1.x) || LiesBetween(start2.y, start1.y, end1.y);

    const float turn = Cross(first, second);
    // Solves start1 + first * a = start2 + second * b: crossing with one direction removes its
    // unknown. Both fractions must be in 0..1.
    return turn != 0 && IsFraction(Cross(gap, second) * (1 / turn)) && IsFraction(side / turn);
}

Vector2 LineLineIntersection(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2) {
    const Vector2 first = end1 - start1;
    const Vector2 second = end2 - start2;
    return start1 + first * (Cross(second, start1 - start2) / Cross(first, second));
}

Vector4 EncodeFloatRgba(float value) {
    Vector4 digits = EncodingFactors * Clamp01(value);
    // The first digit is skipped so that 1 stays 1 and does not wrap to 0.
    for (int i = 1; i < 4; ++i) digits[i] = std::fmod(digits[i], 1.0f);
    // Takes out of each digit what the next one holds, leaving whole steps of 1/255: for 0.5 every
    // digit is 0.5, and the first three become 127/255.
    return digits - Vector4(digits.y, digits.z, digits.w, 0) * (1.0f / 255);
}

float DecodeFloatRgba(Vector4 rgba) { return Dot(rgba, DecodingFactors); }

}  // namespace Tavo::ToolKit::MathUtils
