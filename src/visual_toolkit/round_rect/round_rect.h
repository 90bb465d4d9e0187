#pragma once

#include <string_view>

#include "engine/core/enum_info.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"

namespace Tavo {
class Mesh;
class Transform;
struct UiMesh;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// The look of a rounded rectangle with border, gradient, texture, displacement and shadow, which one shader draws on
/// one quad. Lengths are in the object's own units.
struct RoundRect {
    /// Which values come from this record rather than from the source material. The texture's position and size go
    /// with the texture.
    enum class Overrides {
        none = 0,
        texture = 1 << 0,
        texturePosition = 1 << 1,
        textureSize = 1 << 2,
        gradientType = 1 << 3,
        gradientRelative = 1 << 4,
        gradientColor0 = 1 << 5,
        gradientColor1 = 1 << 6,
        gradientPosition = 1 << 7,
        gradientSize = 1 << 8,
        gradientAngle = 1 << 9,
        borderColor = 1 << 10,
        borderRadius = 1 << 11,
        borderSize = 1 << 12,
        borderBlur = 1 << 13,
        displaceTexture = 1 << 14,
        displaceUV = 1 << 15,
        displaceConst = 1 << 16,
        displaceFactor = 1 << 17,
        shadowColor = 1 << 18,
        shadowPosition = 1 << 19,
        shadowDeltaSize = 1 << 20,
        shadowDeltaBlur = 1 << 21,
        all = -1,
    };

    enum class GradientType { None, Linear, Radial };

    static void Describe(Type<RoundRect>& type);

    static constexpr const char* ShaderName = "TavoUI/RoundRect";
    /// The mark of the materials and meshes that are made here.
    static constexpr int hideFlags = 62;

    /// Whether any flag of the mask is set.
    bool Overridden(Overrides mask) const;
    /// Whether the object was made here; a rectangle whose source material was is another's shadow.
    static bool Dependent(const Ref<Object>& object) { return object && object->hideFlags == hideFlags; }

    /// Writes the look into `mat`, which is made when missing, and grows `size` by what displaced edges need. Without
    /// a source of the same shader, every value counts as overridden.
    void UpdateMaterial(Ref<Material>& mat, const Ref<Material>& src, Vector2& size) const;
    static void UpdateShadowMaterial(Ref<Material>& mat, const Ref<Material>& src);

    /// Fades the material's shadow with `color`, or hides it when another object draws it, and finds the rectangle
    /// that holds shape and shadow. Answers whether the geometry must be rebuilt.
    static bool UpdateRect(Vector2 center, Vector2 size, Material& mat, Color color, Vector2& expandSize,
                           Rect& totalRect, bool externalShadow);

    // One quad, whose UVs run from -0.5 to 0.5 over `size`, and two loose vertices that make the bounds hold the
    // shadow.
    static void PopulateMesh(UiMesh& target, Vector2 pivot, Vector2 size, Vector2 expandSize, const Rect& totalRect,
                             Color color);
    static void PopulateMesh(Ref<Mesh>& target, Vector2 pivot, Vector2 size, Vector2 expandSize, const Rect& totalRect,
                             Color color);

    /// Gives the shadow's transform the world pose of the owner's, apart from its z.
    static void UpdateShadowMatrix(const Transform& tfm, Transform& stfm);

    /// Geometry reaches the shader in world space, so it needs the object's axes to place the shadow.
    static void SetAxes(Material& mat, const Transform& transform);
    /// Makes the edge at least a pixel soft; `pixelSize` is in the object's units.
    static void Antialias(Material& mat, Vector2 pixelSize);
    static float BorderRadiusOf(const Material& mat);

    /// Looks for the shader until it has been found, and answers it.
    static Ref<Shader> InitStaticData();
    static void SetKeyword(Material& material, std::string_view keyword, bool state) {
        material.SetKeyword(keyword, state);
    }

    /// Resizes the rectangle every frame to what the object's children show, plus the margin on each side.
    bool fitToChildren = false;
    Vector2 fitMargin{0};
    Overrides overrides = Overrides::none;

    Ref<Texture> texture{};
    Vector2 texturePosition{0};
    Vector2 textureSize{1};

    GradientType gradientType = GradientType::None;
    /// Position and size are fractions of the rectangle.
    bool gradientRelative = false;
    Color gradientColor0 = Colors::White;
    Color gradientColor1 = Colors::White;
    /// From the rectangle's centre to the gradient's.
    Vector2 gradientPosition{0};
    Vector2 gradientSize{1};
    /// Degrees, anticlockwise.
    float gradientAngle = 0;

    Color borderColor = Colors::Black;
    float borderRadius = 0;
    float borderSize = 0;
    float borderBlur = 0;

    /// The edge moves outwards by (the map's red - displaceConst) * displaceFactor.
    Ref<Texture> displaceTexture{};
    Vector2 displaceUV{0};
    float displaceConst = 0;
    float displaceFactor = 0;

    Color shadowColor = Colors::Black;
    Vector2 shadowPosition{0};
    /// A fraction of the size.
    float shadowDeltaSize = 0;
    float shadowDeltaBlur = 0;
};

using RoundRectGradientType = RoundRect::GradientType;
TAVO_ENUM(RoundRectGradientType, None, Linear, Radial)

constexpr RoundRect::Overrides operator|(RoundRect::Overrides a, RoundRect::Overrides b) {
    return static_cast<RoundRect::Overrides>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Tavo::ToolKit
