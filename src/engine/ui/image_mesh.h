#pragma once

#include "engine/core/enum_info.h"
#include "engine/ui/insets.h"
#include "engine/ui/ui_mesh.h"

namespace Tavo {

/// The way in which a partly filled image grows; the round ones start at the top.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };
TAVO_ENUM(FillDirection, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise)

/// A part of a texture shown on a rectangle.
struct ImagePatch {
    Rect area;
    Rect uv{0, 0, 1, 1};
    Color color = Colors::White;
};

/// Nine quads whose corners keep their size; borders too wide for the area shrink, keeping their shape.
void AddSlicedImage(UiMesh& mesh, const ImagePatch& patch, const Insets& border, const Insets& uvBorder);
void AddFilledImage(UiMesh& mesh, const ImagePatch& patch, FillDirection direction, float amount);

/// What a straight fill covers, in fractions; everything for a round one.
Rect FilledShare(FillDirection direction, float amount);
Rect PartOf(const Rect& whole, const Rect& share);
/// The largest rectangle of that shape inside `area`, the spare room shared out as the pivot says.
Rect FitKeepingShape(const Rect& area, Vector2 shape, Vector2 pivot);

}  // namespace Tavo
