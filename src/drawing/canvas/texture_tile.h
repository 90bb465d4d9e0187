#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/gpu/state.h"
#include "foundation/geometry/int2d.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo {
class Material;
class Mesh;
class MeshRenderer;
class RenderTexture;
class Texture;
class Texture2D;
class Transform;
}  // namespace Tavo

namespace Tavo::ToolKit {

class TexturePainter;

/// One square of a canvas and the quad that shows it. Its last row and column are its neighbours' first, so that
/// filtering leaves no seams. All its parts are borrowed from pools until `Dispose`.
class TextureTile : public Tracked {
public:
    /// For the pixels of new tiles, which get it with alpha 0.
    static inline Color32 BackgroundColor{128, 128, 128, 255};
    /// For the textures of new tiles.
    static inline FilterMode filter_mode = FilterMode::Point;

    TextureTile(int tx, int ty, int size, const Ref<Transform>& parent, const Material& pattern);

    /// Sets the quad up, with the shader and properties of `pattern`.
    void Init(int newTx, int newTy, int newSize, const Ref<Transform>& parent, const Material& pattern);
    /// A tile without a pixel map gets a texture painter instead.
    void InitTextures(bool useRender, bool useBack, bool usePixmap);
    void Dispose();

    Int2D Index() const { return {tx, ty}; }
    /// The canvas pixel that the tile's first pixel stands for.
    Int2D Origin() const { return Index() * (size - 1); }
    Ref<Texture> TextureFront() const;
    Ref<Texture> TextureBack() const;
    /// Unset once the quad is gone.
    Ref<MeshRenderer> GetRenderer() const;

    /// Copies in what overlaps the tile of a map whose first pixel lies at the canvas pixel (x, y).
    void Blit(const Pixmap<Color32>& source, int x, int y);
    /// Reads the front 2D texture back from the current render target.
    void GrabFront();

    Ref<RenderTexture> texture_front_rt;
    Ref<RenderTexture> texture_back_rt;
    Ref<Texture2D> texture_front_2d;
    Ref<Texture2D> texture_back_2d;
    Ref<Pixmap<Color32>> pixmap;
    Ref<Transform> tfm;
    Ref<Mesh> mesh;
    Ref<Material> material;
    Ref<TexturePainter> tex_painter;
    int tx = 0;
    int ty = 0;
    /// The edge in pixels.
    int size = 0;
    bool is_dirty = false;

private:
    void BuildQuad();
};

}  // namespace Tavo::ToolKit
