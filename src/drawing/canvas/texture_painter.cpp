/*
 * Adds dabs to a tile's texture through a camera that renders once each time it is enabled.
 * BeforeCull fits the view to the tile; AfterRender draws the old picture, lets the painter add
 * its dabs and read the result back, then switches the camera off. Init must come first, as these
 * steps read the tile.
 */
#include "drawing/canvas/texture_painter.h"

#include "drawing/canvas/canvas_painter_gpu.h"
#include "drawing/canvas/texture_tile.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {
namespace {

/// Before every camera that shows the tile.
constexpr float CameraDepth = -10;

}  // namespace

Ref<TexturePainter> TexturePainter::Create(const Ref<TextureTile>& tile) {
    const auto painter = SceneObject::Create("cam")->AddComponent<TexturePainter>();
    if (tile) painter->Init(tile);
    return painter;
}

void TexturePainter::Init(const Ref<TextureTile>& newTile) {
    tile = newTile;
    // A pooled painter may have served another tile before, and the new tile's texture holds no
    // picture of its own yet.
    textureInitialized = false;
    TransformExtensions::ResetToParent(transform(), tile->tfm);
    transform().SetLocalPosition(tile->mesh->GetBounds().center + Axis::Back);
    InitCam();
    // Follows InitCam, so that the camera is switched off as well.
    SetEnabled(false);
}

void TexturePainter::InitCam() {
    cam = sceneObject().GetOrAddComponent<Camera>();
    cam->SetDepth(CameraDepth);
    // A target of its own keeps the alpha channel, and does not depend on the screen's size.
    const Ref<RenderTexture>& target = cam->TargetTexture();
    // Targets are square, so the width alone tells whether the present one fits.
    if (!target || target->Width() != tile->size) cam->SetTargetTexture(New<RenderTexture>(tile->size, tile->size));
    CamSetup();
}

void TexturePainter::CamSetup() {
    const auto size = static_cast<float>(tile->size);
    cam->SetBackgroundColor(ToColor(TextureTile::BackgroundColor).WithAlpha(0));
    cam->SetPixelRect({0, 0, size, size});
    // One texel to a canvas unit, however the canvas is scaled.
    const Vector3 unit = glm::abs(tile->tfm->WorldScale());
    // For size 5 at scale 1, the quad runs from 0 to 4 and the view from -0.5 to 4.5, which puts
    // each texel's centre on a whole canvas unit.
    cam->SetOrthographicSize(size / 2 * unit.y);
    cam->SetAspect(unit.x / unit.y);
    cam->SetNearClip(0);
    // No scene object is drawn; the picture comes from AfterRender.
    cam->SetCullingMask(0);
    cam->SetClearMode(ClearMode::Nothing);
}

void TexturePainter::SetEnabled(bool state) {
    if (cam) cam->SetEnabled(state);
    Component::SetEnabled(state);
    sceneObject().SetActive(state);
}

void TexturePainter::Dispose() {
    Destroy(sceneObject());
    tile = nullptr;
    painter_gpu = nullptr;
    cam = nullptr;
}

Vector3 TexturePainter::ViewPoint(float x, float y) const {
    return tile->tfm->InverseTransformPoint(cam->ViewportToWorld({x, y, 0}));
}

void TexturePainter::BeforeCull() {
    CamSetup();
    // Must follow CamSetup, which sets the mode to Nothing. The first render clears the target,
    // because there is no earlier picture to redraw.
    if (!textureInitialized) cam->SetClearMode(ClearMode::Background);
}

void TexturePainter::AfterRender() {
    if (textureInitialized) RedrawTile();
    if (painter_gpu) painter_gpu->OnRender(*tile);
    textureInitialized = true;
    cam->SetClearMode(ClearMode::Nothing);
    SetEnabled(false);
}

void TexturePainter::RedrawTile() const {
    // A quarter of a pixel keeps every sample clear of the borders between texels.
    const Vector2 nudge(-0.25f, 0.25f);
    const auto area = Rect::FromMinMax(Vector2(ViewPoint(0, 0)) + nudge, Vector2(ViewPoint(1, 1)) + nudge);
    const auto quad = QuadVertices(area, {0, 0, 1, 1}, ToColor32(Colors::White));
    const Ref<Material> solid = Material::Create("Painter/CanvasSolidShader");

    Texture2D& texture = *tile->texture_front_2d;
    const FilterMode filter = texture.Filter();
    // Linear filtering at the nudged positions would mix neighbouring texels and blur the picture
    // further with each render.
    texture.SetFilter(FilterMode::Point);
    Immediate::Quads({.material = solid.Get(), .texture = &texture}, quad, tile->tfm->LocalToWorld());
    texture.SetFilter(filter);
}

}  // namespace Tavo::ToolKit
