#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "visual_toolkit/glow/blur_renderer.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D {

/// Base of the components that say how a glow is blurred.
class GlowBlurSettings : public Component {
public:
    static void Describe(Type<GlowBlurSettings>& type);

    void CopyBlurFrom(const GlowBlurSettings& other);

    /// How often the picture is halved before it is blurred; best from 0 to 2.
    int Downsample = 1;
    /// The spread, in pixels of the full picture; best up to 10.
    float BlurSize = 3;
    /// Best from 1 to 4.
    int BlurIterations = 2;
    Blur::BlurType BlurType = Blur::BlurType::StandardGauss;
    /// How much of the last picture stays as a trail, below 1.
    float Accumulation = 0;

protected:
    GlowBlurSettings() = default;

    /// By how much each side of the picture is divided.
    int Reduction() const;
};

/// Blurs its camera's picture, with an optional trail, and passes the moments of the camera's renders on.
class Glow2DCameraEffect : public GlowBlurSettings, public ICameraListener, public IPictureEffect {
public:
    static constexpr const char* AccumulationShaderName =
        "Tavo.ToolKit/Effects.PostProcessing/Glow2D/AccumulationShader";

    void RenderGlow(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

    Event<> onPreCull;
    Event<> onPreRender;
    Event<> onPostRender;

private:
    void WhenDisabled() override;
    void BeforeCull() override { onPreCull(); }
    void BeforeRender() override { onPreRender(); }
    void AfterRender() override { onPostRender(); }
    void ProcessPicture(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        RenderGlow(source, destination);
    }

    void AddTrail(const Ref<RenderTexture>& picture);

    Ref<Material> accumulationMaterial;
    /// The last blurred picture.
    Ref<RenderTexture> accumulationTexture;
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D
