#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// The colours of a guide's layers, each named after the channel of the mask that shapes it.
struct GuideColors {
    /// The filling.
    Color32 r;
    /// The paintable area round it.
    Color32 g;
    /// The solid line.
    Color32 b;
    /// The dashes on it.
    Color32 a;
};

/// How distance fields become coverages.
struct MaskCutoff {
    /// The width of an edge, as a share of the fields' range.
    float edgeWidth = 0;
    /// Moves each channel's edge outwards, in halves of its width.
    Vector4 levelOffset{0};
    /// How far the dashes' field is moved towards the solid line's.
    float dashContourRatio = 0;
};

/// The width of an antialiased edge, as a share of the fields' range, when a mask is shown at that size.
float EdgeWidth(Vector2 maskDFSize, Int2D size);

/// Turns four distance fields into four coverages, in place.
void BakeCoverages(Pixmap<Color32>& fields, const MaskCutoff& cutoff);

/// The picture that guides the child: dashes over the solid line, over the filling or the paintable area.
Pixmap<Color32> ComposeGuide(const Pixmap<Color32>& coverages, const GuideColors& colors);

/// The painting laid over the filling, whose shape is the red coverage and whose strength is from 0 to 1.
Pixmap<Color32> PaintingOverFilling(const Pixmap<Color32>& painting, const Pixmap<Color32>& coverages, Color32 filling,
                                    float strength);

}  // namespace Tavo::ToolKit
