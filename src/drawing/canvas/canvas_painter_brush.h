#pragma once

#include "drawing/canvas/skipmap_cache.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo {
class Texture;
}

namespace Tavo::ToolKit {

/// One stamp of the canvas painter: a picture (without one, a disc), scaled and tinted ahead of time.
/// Every change makes a new `CachedPixmap`, which is how a painter notices it.
class CanvasPainterBrush {
public:
    using Image = Ref<const Pixmap<Color32>>;

    CanvasPainterBrush() = default;
    CanvasPainterBrush(const Ref<Texture>& texture, float size, Color32 color) { Set(texture, size, color); }
    CanvasPainterBrush(const Image& pixmap, float size, Color32 color) { Set(pixmap, size, color); }

    /// False when nothing changed. A size of 0 means the picture's own; a texture must be readable.
    bool Set(const Ref<Texture>& texture, float size, Color32 color) { return Set(texture, nullptr, size, color); }
    bool Set(const Image& pixmap, float size, Color32 color) { return Set(nullptr, pixmap, size, color); }
    /// Leaves a brush that stamps nothing, and destroys the texture that it made.
    void Clear();

    const Ref<Texture>& BrushTexture() const { return brushTexture; }
    const Image& BrushPixmap() const { return brushPixmap; }
    /// In canvas pixels.
    float BrushSize() const { return brushSize; }
    Color32 BrushColor() const { return brushColor; }

    /// The extent of the stamp, in the picture's proportions.
    float Width() const { return extent.x; }
    float Height() const { return extent.y; }

    /// The untinted stamp, for renderers.
    const Ref<Texture>& CachedTexture() const { return cachedTexture; }
    /// The pixels that are blended into the canvas.
    const Image& CachedPixmap() const { return cachedPixmap; }
    const Ref<const SkipmapCache>& CachedSkipmap() const { return cachedSkipmap; }
    const Pixmap<Color32>& OriginalSizePixmap() const { return originalSizePixmap; }
    const Pixmap<Color32>& ResizedPixmap() const { return resizedPixmap; }

private:
    bool Set(Ref<Texture> texture, Image pixmap, float size, Color32 color);
    void Cleanup(bool onlyColorChanged);
    void UpdateCache(bool onlyColorChanged);
    void UpdateShape();
    void ResizePixmap();

    Ref<Texture> brushTexture;
    Image brushPixmap;
    float brushSize = 0;
    Color32 brushColor;

    Vector2 extent{0};
    Pixmap<Color32> originalSizePixmap;
    Pixmap<Color32> resizedPixmap;
    Ref<Texture> cachedTexture;
    bool cachedTextureMustBeDestroyed = false;
    Image cachedPixmap;
    Ref<const SkipmapCache> cachedSkipmap;
};

}  // namespace Tavo::ToolKit
