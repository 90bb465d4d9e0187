/*
 * Collects dabs as points and leaves the blending to the GPU. OnPaint gathers positions, OnEnd
 * turns them into one mesh of quads, and UpdateTile enables a tile's texture painter, whose render
 * later calls OnRender. The tiles need that painter and a front 2D texture, so they must be set up
 * without a pixel map or render textures.
 */
#include "drawing/canvas/canvas_painter_gpu.h"

#include <utility>

#include "drawing/canvas/texture_painter.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/scene/engine_extensions.h"

namespace Tavo::ToolKit {

CanvasPainter_GPU::CanvasPainter_GPU()
    : PaintMaterial(RuntimeAssets::MarkGC(Material::Create("Painter/PaintShader"))),
      EraseMaterial(RuntimeAssets::MarkGC(Material::Create("Painter/EraseShader"))),
      markerMesh(RuntimeAssets::MarkGC(New<Mesh>())) {}

void CanvasPainter_GPU::OnRender(TextureTile& tile) {
    if (Brush) {
        Material& material = *(EraserMode ? EraseMaterial : PaintMaterial);
        // Colour and texture are those of the brush at render time, while the quads keep the size
        // it had in OnEnd.
        material.SetColor(ToColor(Brush->BrushColor()));
        material.SetMainTexture(Brush->CachedTexture());
        Immediate::DrawMesh({.material = &material, .pass = 0}, *markerMesh, tile.tfm->LocalToWorld());
    }
    // Comes after the draw, since it reads whatever the render target holds by then.
    tile.GrabFront();
}

void CanvasPainter_GPU::UpdateMesh() {
    markerMesh->Clear();
    if (!Brush) return;

    const Vector2 extent(Brush->Width(), Brush->Height());
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Vector2& dot : dots) {
        // The indices go in before the vertices, while vertices.size() is still the quad's first
        // corner: the second dab gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(static_cast<int>(vertices.size()) + corner);
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            // A brush 10 wide at x = 50 spans 45 to 55.
            vertices.emplace_back(dot + (uv - 0.5f) * extent, 0);
            uvs.push_back(uv);
        }
    }
    markerMesh->SetVertices(std::move(vertices));
    markerMesh->SetUvs(0, std::move(uvs));
    markerMesh->SetTriangles(std::move(triangles));
}

void CanvasPainter_GPU::OnBegin() { markerMesh->Clear(); }

void CanvasPainter_GPU::OnPaint(float x, float y) {
    if (Brush) dots.emplace_back(x, y);
}

void CanvasPainter_GPU::UpdateTile(TextureTile& tile) {
    tile.tex_painter->painter_gpu = this;
    tile.tex_painter->SetEnabled(true);
}

void CanvasPainter_GPU::OnEnd() {
    UpdateMesh();
    dots.clear();
}

void CanvasPainter_GPU::OnDispose() {
    markerMesh = EngineExtensions::Dispose(markerMesh);
    PaintMaterial = EngineExtensions::Dispose(PaintMaterial);
    EraseMaterial = EngineExtensions::Dispose(EraseMaterial);
}

}  // namespace Tavo::ToolKit
