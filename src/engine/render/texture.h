#pragma once

#include <memory>
#include <span>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/math/vector.h"
#include "engine/render/formats.h"
#include "engine/render/gpu/state.h"
#include "engine/render/picture.h"

namespace Tavo {

namespace Gpu {
class Texels;
}

/// A picture that shaders can read. Its rows start at the bottom.
class Texture : public Asset {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }

    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode mode) { filter = mode; }
    WrapMode Wrap() const { return wrap; }
    void SetWrap(WrapMode mode) { wrap = mode; }

    /// True when the colours have been multiplied by alpha, as in whatever was drawn onto transparent black.
    virtual bool IsPremultiplied() const { return false; }

    /// For the drawing code: the up-to-date storage in the context, which must exist.
    virtual Gpu::Texels& Prepare() = 0;

    /// Says, in each frame, that the texture may soon be drawn, and that this should not hold up a frame.
    virtual void KeepReady() {}

protected:
    /// Throws std::invalid_argument unless both sides are from 1 to LargestPictureSide.
    Texture(int width, int height);
    void SetSize(int newWidth, int newHeight);

private:
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
};

/// How a PNG file becomes a texture.
struct TextureSettings {
    /// The pixels stay in memory, to be read and changed.
    bool readable = false;
    bool mipmaps = true;
    /// The alpha channel is opacity, so that edges are treated against fringes. Off for four independent channels.
    bool color = true;
};

/// A texture whose pixels come from memory. They reach the context when the texture is next drawn. One that was made
/// from a file, and never changed, holds pixels only while it is in use, and else just the file.
class Texture2D : public Texture {
public:
    /// A readable, transparent texture. Whatever the format, pixels are kept with eight bits a channel; it says how
    /// raw bytes are read.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    explicit Texture2D(Picture picture, bool mipmaps = false);
    /// Throws FormatError for a file that is no PNG. A smaller version of the picture, if given, is drawn in its place;
    /// a readable texture takes none.
    Texture2D(Bytes pngFile, const TextureSettings& settings, Bytes smallerPngFile = {});
    ~Texture2D() override;

    // Shared textures of one pixel.
    static Ref<Texture2D> White();
    static Ref<Texture2D> Black();
    static Ref<Texture2D> Clear();

    TextureFormat Format() const { return format; }
    bool HasMipmaps() const { return settings.mipmaps; }
    bool IsReadable() const { return settings.readable; }

    // Reading and writing throw std::logic_error unless the texture is readable.
    const Picture& GetPicture();
    std::span<const Color32> Pixels() { return GetPicture().pixels; }
    /// Positions outside the texture follow its wrap mode.
    Color GetPixel(int x, int y);
    Color GetPixelBilinear(Vector2 uv);
    Bytes EncodeToPng() { return EncodePng(GetPicture()); }

    /// The pixels, to be changed in place and then applied.
    std::span<Color32> EditPixels() { return EditPicture().pixels; }
    void SetPixel(int x, int y, Color color);
    /// Throws std::invalid_argument unless there is one colour for each pixel.
    void SetPixels(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    /// Takes pixels in the texture's format, RGBA32 or RGBA4444. Throws FormatError when they are too few.
    void LoadRawData(ByteSpan bytes);
    /// Takes the size and pixels of a PNG file and applies them; false, with nothing changed, when it is damaged.
    bool LoadPng(ByteSpan file);
    /// Copies a box of the active render target to (x, y).
    void ReadPixels(const PixelBox& source, int x = 0, int y = 0);

    /// Makes the changes visible, mip levels included.
    void Apply(bool keepReadable = true);

    Gpu::Texels& Prepare() override;
    void KeepReady() override;

    /// Frees the pixels that can be decoded again, of textures that were not used in the last so many frames.
    static void ReleaseIdle(int frames);

private:
    struct Decoding;

    Picture& EditPicture();
    void UploadFile();
    void UploadPicture();
    void Upload(std::span<const Picture> levels);
    void Complain(std::string_view complaint);
    void MarkUsed();

    TextureFormat format = TextureFormat::RGBA32;
    TextureSettings settings;
    Picture picture;
    /// The PNG file, for as long as it stands in for `picture`.
    std::shared_ptr<const Bytes> file;
    std::shared_ptr<Decoding> decoding;
    std::unique_ptr<Gpu::Texels> texels;
    bool changed = true;
    ListSlot inUseSlot;
    int lastUseFrame = 0;
};

}  // namespace Tavo
