#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "imageprocessing/conversion/pixmap_bytes.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo {
class Texture2D;
}

/// Uploads pixel maps into 2D textures, which stay readable.
namespace Tavo::ToolKit::PixmapTextureExtensions {

/// Replaces the pixels of a texture of the map's size, whose mip levels follow if it has any.
/// Throws `std::bad_cast` for a texture that is not 2D, and `std::invalid_argument` for another size.
Ref<Texture2D> ToTexture(const Pixmap<Color32>& pixmap, const Ref<Texture>& texture);
Ref<Texture2D> ToTexture(const Pixmap<Color>& pixmap, const Ref<Texture>& texture);

/// A new RGBA32 texture, point-filtered and clamped.
Ref<Texture2D> ToTexture(const Pixmap<Color32>& pixmap, bool mipmap);
Ref<Texture2D> ToTexture(const Pixmap<Color>& pixmap, bool mipmap);

}  // namespace Tavo::ToolKit::PixmapTextureExtensions
