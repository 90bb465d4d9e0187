#pragma once

#include <optional>
#include <ranges>
#include <utility>

#include "engine/core/generator.h"
#include "engine/math/vector.h"

namespace Tavo::ToolKit {

/// The shapes that a curve can take between two of its points.
enum class SplineType { Linear = 0, Cubic = 1, Catmull = 2, Hermite = 3 };

/// Gives the weights of four control points for a place between the middle two.
class SplineInterpolator {
public:
    explicit SplineInterpolator(ToolKit::SplineType splineType) : SplineType(splineType) { CalculateWeights(); }

    // Only Hermite curves heed these two.
    float Tension() const { return tension; }
    void SetTension(float value);
    float Bias() const { return bias; }
    void SetBias(float value);

    void CalculateWeights();

    /// x to w weigh `Point0` to `Point3`; t = 0 selects `Point1` and t = 1 `Point2`.
    Vector4 operator[](float t) const;

    /// The same, after setting the tension (and the bias), which stay set.
    Vector4 operator()(float t, float newTension);
    Vector4 operator()(float t, float newTension, float newBias);

    ToolKit::SplineType SplineType;

private:
    Vector4 HermiteWeights(float t, float t2, float t3) const;

    float tension = 0;
    float bias = 0;
    float positiveWeight = 0;
    float negativeWeight = 0;
};

/// Walks a run of points a segment at a time, doubling the first and the last so that the curve passes through all.
template <class T>
class CurveSegmentIterator {
public:
    explicit CurveSegmentIterator(Generator<T> points) : points(std::move(points)) {}

    template <std::ranges::input_range Points>
    explicit CurveSegmentIterator(Points sequence) : points(Each(std::move(sequence))) {}

    /// False when no segment is left.
    bool MoveNext() {
        std::optional<T> point = points.Next();
        if (!nextSegment) return point && Begin(*point);

        Point0 = Point1;
        Point1 = Point2;
        Point2 = Point3;
        Point3 = point.value_or(Point3);
        nextSegment = point.has_value();
        return true;
    }

    /// The segment runs from `Point1` to `Point2`.
    T Point0{}, Point1{}, Point2{}, Point3{};

private:
    template <class Points>
    static Generator<T> Each(Points sequence) {
        for (const auto& point : sequence) co_yield point;
    }

    bool Begin(const T& first) {
        const std::optional<T> second = points.Next();
        const std::optional<T> third = points.Next();
        Point0 = Point1 = first;
        Point2 = second.value_or(first);
        Point3 = third.value_or(Point2);
        nextSegment = third.has_value();
        return second.has_value();
    }

    Generator<T> points;
    bool nextSegment = false;
};

}  // namespace Tavo::ToolKit
