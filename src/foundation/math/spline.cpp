/*
 * Turns a place t between two points into the weights of four, by a formula picked from SplineType
 * on each read. Hermite curves also use two weights cached from tension and bias, so whatever
 * changes those must call CalculateWeights before the next read.
 */
#include "foundation/math/spline.h"

namespace Tavo::ToolKit {

void SplineInterpolator::SetTension(float value) {
    tension = value;
    CalculateWeights();
}

void SplineInterpolator::SetBias(float value) {
    bias = value;
    CalculateWeights();
}

void SplineInterpolator::CalculateWeights() {
    positiveWeight = (1 + bias) * (1 - tension) / 2;
    negativeWeight = (1 - bias) * (1 - tension) / 2;
}

Vector4 SplineInterpolator::operator[](float t) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    switch (SplineType) {
        // The slope at `Point1` is Point2 - Point0 here and half of that for Catmull.
        case SplineType::Cubic: return {-t3 + 2 * t2 - t, t3 - 2 * t2 + 1, -t3 + t2 + t, t3 - t2};
        case SplineType::Catmull:
            return {0.5f * (-t3 + 2 * t2 - t), 1.5f * t3 - 2.5f * t2 + 1, -1.5f * t3 + 2 * t2 + 0.5f * t,
                    0.5f * (t3 - t2)};
        case SplineType::Hermite: return HermiteWeights(t, t2, t3);
        default: return {0, 1 - t, t, 0};
    }
}

Vector4 SplineInterpolator::operator()(float t, float newTension) { return (*this)(t, newTension, bias); }

Vector4 SplineInterpolator::operator()(float t, float newTension, float newBias) {
    // Set directly, since SetBias then recalculates the weights from both values.
    tension = newTension;
    SetBias(newBias);
    return (*this)[t];
}

Vector4 SplineInterpolator::HermiteWeights(float t, float t2, float t3) const {
    const float start = 2 * t3 - 3 * t2 + 1;
    const float startSlope = t3 - 2 * t2 + t;
    const float end = -2 * t3 + 3 * t2;
    const float endSlope = t3 - t2;
    const float p = positiveWeight;
    const float n = negativeWeight;
    // The slope at `Point1` is p * (Point1 - Point0) + n * (Point2 - Point1), and likewise one
    // point on for `Point2`. The weights add up to 1; with tension and bias 0 they equal
    // Catmull's.
    return {-p * startSlope, start + p * startSlope - n * startSlope - p * endSlope,
            end + n * startSlope + p * endSlope - n * endSlope, n * endSlope};
}

}  // namespace Tavo::ToolKit
