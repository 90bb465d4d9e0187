#pragma once

#include "engine/core/enum_info.h"
#include "engine/render/render_texture.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Blur {

/// Which pair of passes blurs: seven taps each, or five that lean on bilinear filtering.
enum class BlurType { StandardGauss, SgxGauss };
TAVO_ENUM(BlurType, StandardGauss, SgxGauss)

/// Shrinks and blurs render textures. Without the shader, shrinking is a plain copy and blurring does nothing.
class BlurRenderer {
public:
    static constexpr const char* BlurShaderName = "Tavo.ToolKit/Effects.PostProcessing/Blur/FastBlurRGBA";

    BlurRenderer() = delete;

    /// False, with an error in the log, when the shader is missing.
    static bool Initialize();

    /// Into a temporary texture of at least one pixel, which the caller releases.
    static Ref<RenderTexture> Downsample(const Ref<RenderTexture>& source, int width, int height);
    static void Downsample(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target);

    /// Releases the temporary texture that is handed in, and leaves another in its place. The spread, in its pixels,
    /// grows by one with each iteration.
    static void Blur(Ref<RenderTexture>& renderTexture, float blurSize, int iterations, BlurType blurType);
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Blur
