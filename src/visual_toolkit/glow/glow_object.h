#pragma once

#include <array>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "visual_toolkit/glow/glow_camera_effect.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D {

/// What a glow covers: a fixed rectangle of its object, what the object's children show, or the main camera's view.
enum class EffectSizeMode { Static, FitChildren, Screen };
TAVO_ENUM(EffectSizeMode, Static, FitChildren, Screen)

/// Makes its object's children glow: a camera of its own renders them, and a quad shows that picture blurred and
/// tinted. The camera sees everything within one unit of the object's z, so keep the rest of the scene out of there.
class Glow2DObject : public GlowBlurSettings {
public:
    static void Describe(Type<Glow2DObject>& type);

    static constexpr const char* GlowShaderName = "Tavo.ToolKit/Effects.PostProcessing/Glow2D/GlowShader";

    /// Round the enabled renderers of the active descendants; an empty box at the origin when there are none.
    static Bounds CalculateBounds(const Transform& transform);
    /// The shader, or else the one of that name.
    static Ref<Shader> GetShader(const Ref<Shader>& shader, std::string_view name);

    // Half the quad's sides, in the world.
    float GlobalWidth() const;
    float GlobalHeight() const;
    /// How far the blur can reach, in pixels.
    float BlurMargin() const;

    EffectSizeMode SizeMode = EffectSizeMode::Screen;
    /// In the object's own space.
    Rect StaticRect;
    /// Of the glow's texture, unless it covers the screen.
    float PixelsPerUnit = 1;
    Color GlowColor = Colors::White;
    /// 1 adds light, and 0 covers what is behind.
    float Additivity = 1;
    float AlphaScale = 1;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void MakeCamera();
    void MakeQuad();
    void BeforeGlow();
    void AfterGlow();

    /// Places the camera and the quad's corners.
    void UpdateRect();
    void CoverChildren();
    void CoverScreen();
    void CoverStaticRect();
    void Aim(Vector3 position, const Quaternion& rotation, float halfHeight);
    void UpdateTextureSize();
    glm::ivec2 CalculateTextureSize() const;

    Vector3 GetRectVertex(Vector2 fraction) const { return {StaticRect.PointAt(fraction), 0}; }
    static Vector3 ProjectVertex(const Camera& camera, Vector2 fraction, float z);
    Vector3 ToLocalVertex(Vector3 point) const { return transform().InverseTransformPoint(point); }
    Vector3 ToGlobalVertex(Vector3 point) const { return transform().TransformPoint(point); }

    Ref<Camera> cachedCamera;
    Ref<Glow2DCameraEffect> glow2D;
    Ref<RenderTexture> renderTexture;
    Ref<Material> material;
    Ref<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    /// In the object's own space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> planeVertices{};
    /// The object's own, while it is flattened.
    Vector3 saveScale{1};
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D
