/*
 * Turns a camera's picture into a blurred copy. RenderGlow shrinks the source, lays the last
 * result over it as a trail, blurs both together and stores the outcome for the next frame before
 * it goes to the destination. The stored texture lasts until the trail is turned off, the size
 * changes or the component is disabled.
 */
#include "visual_toolkit/glow/glow_camera_effect.h"

#include "engine/render/immediate.h"
#include "foundation/scene/engine_extensions.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D {
namespace {

using Blur::BlurRenderer;
using EngineExtensions::Dispose;

/// Enough to bring the largest picture down to one pixel.
constexpr int MostHalvings = 14;

}  // namespace

void GlowBlurSettings::Describe(Type<GlowBlurSettings>& type) {
    type.Field("Downsample", &GlowBlurSettings::Downsample)
        .Field("BlurSize", &GlowBlurSettings::BlurSize)
        .Field("BlurIterations", &GlowBlurSettings::BlurIterations)
        .Field("BlurType", &GlowBlurSettings::BlurType)
        .Field("Accumulation", &GlowBlurSettings::Accumulation);
}

void GlowBlurSettings::CopyBlurFrom(const GlowBlurSettings& other) {
    Downsample = other.Downsample;
    BlurSize = other.BlurSize;
    BlurIterations = other.BlurIterations;
    BlurType = other.BlurType;
    Accumulation = other.Accumulation;
}

// A Downsample of 2 gives 4. The clamp turns a negative one into 1, as a shift by a negative count
// is undefined.
int GlowBlurSettings::Reduction() const { return 1 << Clamp(Downsample, 0, MostHalvings); }

void Glow2DCameraEffect::RenderGlow(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    source->SetFilter(FilterMode::Bilinear);
    Ref<RenderTexture> picture =
        BlurRenderer::Downsample(source, source->Width() / Reduction(), source->Height() / Reduction());
    // This comes before the blur, so the trail is blurred again in each frame that it lasts.
    AddTrail(picture);
    // BlurSize counts pixels of the full picture, and one pixel here spans Reduction() of them: 3
    // at a reduction of 2 becomes 1.5.
    BlurRenderer::Blur(picture, BlurSize / static_cast<float>(Reduction()), BlurIterations, BlurType);

    if (accumulationTexture) Immediate::Blit(picture, accumulationTexture);
    Immediate::Blit(picture, destination);
    RenderTexture::ReleaseTemporary(picture);
}

void Glow2DCameraEffect::AddTrail(const Ref<RenderTexture>& picture) {
    const bool stale = accumulationTexture && accumulationTexture->Size() != picture->Size();
    // With the trail off, no texture is left, and RenderGlow then stores nothing.
    if (Accumulation <= 0 || stale) accumulationTexture = Dispose(accumulationTexture);
    if (Accumulation <= 0) return;

    if (!accumulationTexture) {
        accumulationTexture = New<RenderTexture>(picture->Width(), picture->Height(), picture->Format());
    }
    if (!accumulationMaterial) {
        accumulationMaterial = New<Material>(Shader::Find(AccumulationShaderName));
        accumulationMaterial->hideFlags = HideFlags::HideAndDontSave;
    }
    accumulationMaterial->SetColor(Colors::White.WithAlpha(Accumulation));
    Immediate::Blit(accumulationTexture, picture, accumulationMaterial, 0);
}

void Glow2DCameraEffect::WhenDisabled() {
    accumulationMaterial = Dispose(accumulationMaterial);
    accumulationTexture = Dispose(accumulationTexture);
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D
