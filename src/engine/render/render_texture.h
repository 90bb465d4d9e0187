#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace Tavo {

namespace Gpu {
class Surface;
}

/// A texture that cameras and immediate drawing draw into. It starts transparent black. There is no depth buffer:
/// everything is drawn in order.
class RenderTexture : public Texture {
public:
    /// More than one sample smooths the edges of triangles.
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Default, int samples = 1);
    ~RenderTexture() override;

    /// Where immediate drawing goes and pixels are read from; unset for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(const Ref<RenderTexture>& target);

    /// Lends a texture of unknown content from a pool. It is flagged HideAndDontSave.
    static Ref<RenderTexture> GetTemporary(int width, int height,
                                           RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);
    /// Drops the pooled textures that nobody has borrowed in more than so many calls of this.
    static void AgeTemporaries(int idleLimit);

    RenderTextureFormat Format() const { return format; }
    int Samples() const { return samples; }

    /// Frees the picture. The next use starts a new one.
    void Release();
    /// Keeps what has been drawn, and frees the samples that smoothed it, which take several times the picture's
    /// memory. What is drawn into it afterwards is not smoothed.
    void DropSamples();

    bool IsPremultiplied() const override { return true; }
    Gpu::Texels& Prepare() override;
    /// For the drawing code: the storage in the context, which must exist.
    Gpu::Surface& PrepareSurface();

private:
    RenderTextureFormat format;
    int samples;
    std::unique_ptr<Gpu::Surface> surface;
};

/// Borrows a texture from the pool for as long as it lives.
class TemporaryTexture {
public:
    TemporaryTexture(int width, int height) : texture(RenderTexture::GetTemporary(width, height)) {}
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(texture); }

    const Ref<RenderTexture> texture;
};

}  // namespace Tavo
