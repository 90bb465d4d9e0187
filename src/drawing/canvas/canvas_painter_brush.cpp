/*
 * Prepares a brush stamp in two stages: the shape, which is the scaled picture or disc with its
 * texture, and the tinted pixels with their skipmap. `Set` compares the new values with the old,
 * drops what they outdate and rebuilds only that, so a change of colour alone keeps the shape.
 */
#include "drawing/canvas/canvas_painter_brush.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "drawing/canvas/pixmap_painter.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/render/texture.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"
#include "imageprocessing/filters/pixmap_resampling.h"

namespace Tavo::ToolKit {
namespace {

constexpr float DiscFeather = 1;
/// Strokes are sampled so densely that consecutive dabs are hardly ever further apart.
constexpr int LargestCachedStep = 1;

Color32 Tinted(Color32 pixel, Color32 tint) {
    // The product is taken as an int, so it cannot overflow a byte: 200 tinted by 128 gives 25600
    // / 255, cut to 100. A tint of 255 changes nothing.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
}

float OwnSize(const Ref<Texture>& texture, const CanvasPainterBrush::Image& pixmap) {
    if (texture) return static_cast<float>(std::max(texture->Width(), texture->Height()));
    return pixmap ? static_cast<float>(pixmap->Size().Max()) : 0;
}

}  // namespace

void CanvasPainterBrush::Clear() { Set(nullptr, nullptr, 0, ToColor32(Colors::White)); }

bool CanvasPainterBrush::Set(Ref<Texture> texture, Image pixmap, float size, Color32 color) {
    // Written this way to catch negative sizes and NaN as well as 0. A disc has no size of its
    // own, so it ends up at 0 and stamps nothing.
    if (!(size > 0)) size = OwnSize(texture, pixmap);
    // Pictures are compared by reference; new pixels inside the same texture do not count as a
    // change.
    const bool sameShape = texture == brushTexture && pixmap == brushPixmap && size == brushSize;
    if (sameShape && color == brushColor) return false;

    Cleanup(sameShape);
    brushTexture = std::move(texture);
    brushPixmap = std::move(pixmap);
    brushSize = size;
    brushColor = color;
    UpdateCache(sameShape);
    return true;
}

void CanvasPainterBrush::Cleanup(bool onlyColorChanged) {
    cachedPixmap = nullptr;
    cachedSkipmap = nullptr;
    if (onlyColorChanged) return;
    // Destroys only a texture made here. One that the caller supplied is merely let go.
    if (std::exchange(cachedTextureMustBeDestroyed, false)) Destroy(cachedTexture);
    cachedTexture = nullptr;
    resizedPixmap = {};
    extent = Vector2(0);
}

void CanvasPainterBrush::UpdateCache(bool onlyColorChanged) {
    // The caches stay null, as `Cleanup` left them.
    if (brushSize == 0) return;
    if (!onlyColorChanged) UpdateShape();
    cachedPixmap = New<Pixmap<Color32>>(
        resizedPixmap.Convert<Color32>([this](Color32 pixel) { return Tinted(pixel, brushColor); }));
    // Built from the tinted pixels, so it has to be renewed along with them, even for a new
    // colour.
    cachedSkipmap = New<SkipmapCache>(*cachedPixmap, LargestCachedStep, LargestCachedStep);
}

void CanvasPainterBrush::UpdateShape() {
    if (brushTexture || brushPixmap) {
        originalSizePixmap = brushTexture ? Pixmap<Color32>::FromTexture(*brushTexture) : *brushPixmap;
        ResizePixmap();
    } else {
        originalSizePixmap = resizedPixmap = PixmapPainter::CircleBrush(brushSize, DiscFeather);
    }
    // An empty stamp keeps the zero extent and the null texture from `Cleanup`.
    if (resizedPixmap.Count() == 0) return;

    // The longer side gets the brush size: a 200 by 100 picture at size 32 has the extent 32 by
    // 16.
    extent = brushSize / static_cast<float>(originalSizePixmap.Size().Max()) * Vector2(originalSizePixmap.Size());
    cachedTextureMustBeDestroyed = !brushTexture;
    cachedTexture = brushTexture;
    if (!brushTexture) cachedTexture = RuntimeAssets::MarkGC(PixmapTextureExtensions::ToTexture(resizedPixmap, false));
}

void CanvasPainterBrush::ResizePixmap() {
    const int side = RoundToInt(brushSize);
    resizedPixmap = PixmapResampling::Resampled(originalSizePixmap, side, side, true);
}

}  // namespace Tavo::ToolKit
