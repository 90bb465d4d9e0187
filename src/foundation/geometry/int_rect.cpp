/*
 * Converts between float and integer rectangles, and yields the centre, half size and text of an
 * integer one.
 */
#include "foundation/geometry/int_rect.h"

#include <fmt/format.h>

namespace Tavo::ToolKit {

IntRect::IntRect(const Rect& rect) : IntRect(Int2D(rect.Min()), Int2D(rect.Size())) {}

IntRect::operator Rect() const { return Rect::FromPositionSize(Min, Size()); }

IntRect IntRect::Floor(const Rect& rect) { return FromCorners(Int2D::Ceil(rect.Min()), Int2D::Floor(rect.Max())); }

IntRect IntRect::Ceil(const Rect& rect) { return FromCorners(Int2D::Floor(rect.Min()), Int2D::Ceil(rect.Max())); }

IntRect IntRect::Round(const Rect& rect) { return {Int2D::Round(rect.Min()), Int2D::Round(rect.Size())}; }

Vector2 IntRect::Extents() const { return Vector2(Size()) * 0.5f; }

Vector2 IntRect::Center() const { return Extents() + Vector2(Min); }

std::string IntRect::ToString() const { return fmt::format("IntRect({}, {}, {}, {})", X(), Y(), Width(), Height()); }

}  // namespace Tavo::ToolKit
