/*
 * Grows rectangles, picks corners, converts between rectangles and boxes, and reads rotation and
 * scale out of a matrix. Every function returns a new value and leaves its arguments as they were.
 */
#include "foundation/math/vector_extensions.h"

namespace Tavo::ToolKit::VectorExtensions {

// A rectangle without size still counts as a point, so adding an empty one at the origin stretches
// the result to the origin.
Rect Encapsulate(Rect rect, const Rect& other) {
    rect.SetXMin(std::min(rect.XMin(), other.XMin()));
    rect.SetXMax(std::max(rect.XMax(), other.XMax()));
    rect.SetYMin(std::min(rect.YMin(), other.YMin()));
    rect.SetYMax(std::max(rect.YMax(), other.YMax()));
    return rect;
}

// Both sides move, so 0..10 expanded by 2 becomes -2..12, which is 4 wider.
Rect Expand(const Rect& rect, float x, float y) {
    return Rect::FromMinMax(rect.Min() - Vector2(x, y), rect.Max() + Vector2(x, y));
}

Vector2 GetVertex(const Rect& rect, int indexX, int indexY) {
    return {indexX > 0 ? rect.XMax() : rect.XMin(), indexY > 0 ? rect.YMax() : rect.YMin()};
}

Vector3 GetVertex(const Bounds& bounds, int indexX, int indexY, int indexZ) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    return {indexX > 0 ? max.x : min.x, indexY > 0 ? max.y : min.y, indexZ > 0 ? max.z : min.z};
}

Bounds ToBounds(const Rect& rect, float centerZ, float sizeZ) {
    return Bounds::FromCenterSize({rect.Center(), centerZ}, {rect.Size(), sizeZ});
}

Rect ToRect(const Bounds& bounds) { return Rect::FromPositionSize(To2D(bounds.Min()), To2D(bounds.Size())); }

Quaternion ExtractRotation(const Matrix4& matrix) { return LookRotation(To3D(matrix[2]), To3D(matrix[1])); }

// Lengths carry no sign, so a mirrored axis of scale -2 comes out as 2.
Vector3 ExtractScale(const Matrix4& matrix) { return {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])}; }

}  // namespace Tavo::ToolKit::VectorExtensions
