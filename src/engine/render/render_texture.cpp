/*
 * Separates a texture object from its storage: the surface is made on first use, and again once it
 * is gone or no longer valid. Temporary textures move between borrowers and a shared pool, where
 * each call of AgeTemporaries counts as one idle step.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "engine/render/gpu/surface.h"
#include "engine/render/immediate.h"

namespace Tavo {
namespace {

/// A temporary texture that waits for its next borrower.
struct Spare {
    Ref<RenderTexture> texture;
    int idleFrames = 0;
};

std::vector<Spare>& Pool() {
    static std::vector<Spare> pool;
    return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format, int samples)
    : Texture(width, height), format(format), samples(samples) {}

RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::Active() { return Immediate::CurrentView().target; }
void RenderTexture::SetActive(const Ref<RenderTexture>& target) { Immediate::SetView(View::Of(target)); }

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, RenderTextureFormat format) {
    // Only an exact match in size and format will do; a larger spare is not used. Entries with an
    // empty reference are passed over.
    const auto spare = std::ranges::find_if(Pool(), [&](const Spare& candidate) {
        const RenderTexture* texture = candidate.texture.Get();
        return texture && texture->Width() == width && texture->Height() == height && texture->format == format;
    });
    Ref<RenderTexture> texture;
    if (spare == Pool().end()) {
        texture = New<RenderTexture>(width, height, format);
    } else {
        texture = spare->texture;
        // The reference was copied out first, as erasing destroys the entry. Once out of the pool,
        // the texture cannot be lent twice.
        Pool().erase(spare);
    }
    texture->hideFlags = HideFlags::HideAndDontSave;
    // Set on every loan, because an earlier borrower may have changed them.
    texture->SetFilter(FilterMode::Bilinear);
    texture->SetWrap(WrapMode::Clamp);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    // Releasing a texture twice must not pool it twice, or two borrowers could draw into the same
    // one.
    const bool pooled = std::ranges::any_of(Pool(), [&](const Spare& spare) { return spare.texture == texture; });
    if (texture && !pooled) Pool().push_back({texture});
}

void RenderTexture::AgeTemporaries(int idleLimit) {
    // A returned texture starts at 0, so with a limit of 120 it survives 120 calls and goes at the
    // 121st.
    for (Spare& spare : Pool()) ++spare.idleFrames;
    std::erase_if(Pool(), [&](const Spare& spare) { return spare.idleFrames > idleLimit; });
}

void RenderTexture::Release() { surface.reset(); }

void RenderTexture::DropSamples() {
    if (surface && surface->IsValid()) surface->DropSamples();
}

Gpu::Texels& RenderTexture::Prepare() { return PrepareSurface().Picture(); }

Gpu::Surface& RenderTexture::PrepareSurface() {
    if (!surface || !surface->IsValid()) surface = std::make_unique<Gpu::Surface>(Width(), Height(), samples);
    return *surface;
}

}  // namespace Tavo
