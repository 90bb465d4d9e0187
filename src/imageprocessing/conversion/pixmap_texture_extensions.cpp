/*
 * Moves pixels between maps and 2D textures. Both forms of ToTexture end in Upload, which checks
 * type and size before it writes; the form without a texture first makes one of the map's size.
 * Reading goes through Color32 for either pixel type.
 */
#include "imageprocessing/conversion/pixmap_texture_extensions.h"

#include <stdexcept>

#include "engine/render/texture.h"

namespace Tavo::ToolKit {
namespace {

template <class T>
Ref<Texture2D> Upload(const Pixmap<T>& pixmap, const Ref<Texture>& texture) {
    auto& target = dynamic_cast<Texture2D&>(*texture);
    if (pixmap.Size() != Int2D(target.Width(), target.Height())) {
        throw std::invalid_argument("The texture and the pixel map differ in size");
    }
    target.SetPixels(pixmap.Span());
    // Has to follow SetPixels, as it passes on the pixels set there.
    target.Apply();
    return target;
}

Ref<Texture2D> NewTexture(Int2D size, bool mipmap) {
    auto texture = New<Texture2D>(size.X, size.Y, TextureFormat::RGBA32, mipmap);
    texture->SetFilter(FilterMode::Point);
    texture->SetWrap(WrapMode::Clamp);
    return texture;
}

}  // namespace

// Only the check counts: a failed cast to a reference throws std::bad_cast.
void CheckTexture2D(Texture& texture) { static_cast<void>(dynamic_cast<Texture2D&>(texture)); }

template <>
Pixmap<Color32> Pixmap<Color32>::FromTexture(Texture& texture) {
    // The braces evaluate from left to right, so the cast throws before the size is asked for.
    return {PixelArray<Color32>(dynamic_cast<Texture2D&>(texture).Pixels()), texture.Width(), texture.Height()};
}

template <>
Pixmap<Color> Pixmap<Color>::FromTexture(Texture& texture) {
    // Channels therefore arrive in steps of 1/255, even from a texture of higher precision.
    return Pixmap<Color32>::FromTexture(texture).Convert<Color>([](Color32 pixel) { return ToColor(pixel); });
}

namespace PixmapTextureExtensions {

Ref<Texture2D> ToTexture(const Pixmap<Color32>& pixmap, const Ref<Texture>& texture) { return Upload(pixmap, texture); }

Ref<Texture2D> ToTexture(const Pixmap<Color>& pixmap, const Ref<Texture>& texture) { return Upload(pixmap, texture); }

Ref<Texture2D> ToTexture(const Pixmap<Color32>& pixmap, bool mipmap) {
    return Upload(pixmap, NewTexture(pixmap.Size(), mipmap));
}

Ref<Texture2D> ToTexture(const Pixmap<Color>& pixmap, bool mipmap) {
    return Upload(pixmap, NewTexture(pixmap.Size(), mipmap));
}

}  // namespace PixmapTextureExtensions
}  // namespace Tavo::ToolKit
