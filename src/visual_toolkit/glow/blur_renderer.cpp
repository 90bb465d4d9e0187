/*
 * Shrinks and blurs render textures by drawing them through one material that all calls share. The
 * drawing methods go through Initialize, so the material is made on first use, and without the
 * shader the work comes down to a plain copy or to nothing. Results live in temporary textures,
 * which change hands from pass to pass.
 */
#include "visual_toolkit/glow/blur_renderer.h"

#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Blur {
namespace {

constexpr int DownsamplePass = 0;
constexpr std::array StandardPasses{1, 2};
constexpr std::array SgxPasses{3, 4};

Ref<Material> blurMaterial;

Ref<RenderTexture> BorrowLike(const RenderTexture& source, int width, int height) {
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(width, height, source.Format());
    texture->SetFilter(FilterMode::Bilinear);
    return texture;
}

}  // namespace

bool BlurRenderer::Initialize() {
    // A failed search is not remembered: the next call searches again and logs again.
    if (blurMaterial) return true;
    const Ref<Shader> shader = Shader::Find(BlurShaderName);
    if (!shader) {
        LogFactory::CreateFor<BlurRenderer>().Error("Cannot blur, there is no shader {0}", BlurShaderName);
        return false;
    }
    blurMaterial = New<Material>(shader);
    blurMaterial->hideFlags = HideFlags::HideAndDontSave;
    return true;
}

Ref<RenderTexture> BlurRenderer::Downsample(const Ref<RenderTexture>& source, int width, int height) {
    Ref<RenderTexture> target = BorrowLike(*source, std::max(width, 1), std::max(height, 1));
    Downsample(source, target);
    return target;
}

void BlurRenderer::Downsample(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) {
    if (!Initialize()) return Immediate::Blit(source, target);
    Immediate::Blit(source, target, blurMaterial, DownsamplePass);
}

void BlurRenderer::Blur(Ref<RenderTexture>& renderTexture, float blurSize, int iterations, BlurType blurType) {
    if (!Initialize()) return;
    static const PropertyId parameterId = "_Parameter";
    // Both passes run at one spread, which then widens by one. A size of 1.5 with 2 iterations
    // draws twice at 1.5 and twice at 2.5.
    for (int i = 0; i < iterations; ++i, ++blurSize) {
        blurMaterial->SetVector(parameterId, {blurSize, -blurSize, 0, 0});
        for (const int pass : blurType == BlurType::StandardGauss ? StandardPasses : SgxPasses) {
            // A pass must not draw into the texture it reads, so it gets another, and the old one
            // goes back only after the blit.
            const Ref<RenderTexture> next = BorrowLike(*renderTexture, renderTexture->Width(), renderTexture->Height());
            Immediate::Blit(renderTexture, next, blurMaterial, pass);
            RenderTexture::ReleaseTemporary(std::exchange(renderTexture, next));
        }
    }
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Blur
