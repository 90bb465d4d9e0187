#pragma once

#include <vector>

#include "drawing/canvas/canvas_painter.h"

namespace Tavo::ToolKit {

/// Keeps no pixels: a batch's dabs become one mesh, which each touched tile's texture painter draws over its texture
/// when the cameras next render. So there is one batch a frame, drawn with the brush that is set by then.
class CanvasPainter_GPU final : public CanvasPainter {
public:
    CanvasPainter_GPU();

    /// Draws the batch into the current view, and reads the tile back from it.
    void OnRender(TextureTile& tile);
    /// A quad for each dab since the last flush; none without a brush.
    void UpdateMesh();

    Ref<Material> PaintMaterial;
    Ref<Material> EraseMaterial;

private:
    void OnBegin() override;
    void OnPaint(float x, float y) override;
    void UpdateTile(TextureTile& tile) override;
    void OnEnd() override;
    void OnDispose() override;

    Ref<Mesh> markerMesh;
    std::vector<Vector2> dots;
};

}  // namespace Tavo::ToolKit
