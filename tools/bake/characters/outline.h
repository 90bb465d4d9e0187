#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Tavo::Bake {

/// A line through points; a closed one ends on its first point again.
struct Outline {
    std::vector<Vector2> points;
    bool closed = false;
};

/// Flattens SVG path data, one outline for each subpath. Throws `std::invalid_argument` for arcs and for bad data.
std::vector<Outline> ParsePathData(std::string_view data);

/// Starts at the top and runs anticlockwise on a page whose y points down, the way children are taught to draw an O.
Outline EllipseOutline(Vector2 center, Vector2 radii);

Outline Closed(Outline outline);
float LengthOf(const Outline& outline);
Rect BoundsOf(std::span<const Outline> outlines);

/// The same line through evenly spread points, at most `spacing` apart.
Outline Resampled(const Outline& outline, float spacing);

/// Dashes about `period` apart, each `share` of that long, fitted so that no dash is cut short.
std::vector<Outline> Dashes(const Outline& outline, float period, float share);

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to);

}  // namespace Tavo::Bake
