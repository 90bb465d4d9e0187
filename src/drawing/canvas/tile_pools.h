#pragma once

#include "drawing/canvas/texture_painter.h"
#include "drawing/runtime/pool.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// The parts of canvas tiles, kept for reuse until the scene goes. Textures and pixel maps are taken with their edge in
/// pixels, an `int`; anything else is a `std::bad_any_cast`.
struct TilePools {
    static TilePools& Get();

    Pool<RenderTexture> renderTextures;
    Pool<Texture2D> textures;
    Pool<Pixmap<Color32>> pixmaps;
    /// Each with a mesh and a material of its own.
    Pool<Transform> quads;
    Pool<TexturePainter> texturePainters;
};

}  // namespace Tavo::ToolKit
