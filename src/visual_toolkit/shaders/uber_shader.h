#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/generator.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "foundation/color/color_helper.h"

namespace Tavo::ToolKit::Effects::UberShaders {

/// The name of an uber shader, taken apart: "TavoUber/", "RGBA" or "RGB+A", "/T" with "V" and "C", "/", the base name.
struct UberShaderInfo {
    // Any other name, and a missing shader, give an empty info.
    static UberShaderInfo Parse(std::string_view shaderName);
    static UberShaderInfo Of(const Ref<Shader>& shader);

    // An empty info has neither.
    std::optional<std::string> FullName() const;
    Ref<Shader> FindShader() const;

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const UberShaderInfo&) const = default;

    /// The base variant, such as "Blend: Alpha".
    std::string Name{};
    bool UseSeparateAlpha = false;
    bool UseConstantColor = false;
    bool UseVertexColor = false;
};

/// Moves materials between the variants of the uber shaders. A missing material is ignored, and where the wanted
/// variant does not exist the material keeps its shader.
namespace UberShader {

/// Labels for the fields of `UberShaderInfo`.
inline constexpr std::array UberPropertyNames{"?Shader", "?RGB+A", "?Color", "?Vertex"};

/// The distinct base names of the shaders that have metadata, sorted.
const std::vector<std::string>& Names();
/// One for each such shader.
Generator<std::string> EnumerateUberNames();

/// Changes the base variant. A material that comes from outside the family gets the switches that suit its shader, or
/// those that are given.
void Set(const Ref<Material>& material, std::string_view name);
void Set(const Ref<Material>& material, std::string_view name, bool alpha, bool color, bool vertex);

// These leave materials outside the family alone.
void UseSeparateAlpha(const Ref<Material>& material, bool value);
void UseConstantColor(const Ref<Material>& material, bool value);
void UseVertexColor(const Ref<Material>& material, bool value);

// As a shader parameter: the weights of the channels, and in w which formula they go into.
Vector4 GrayscaleModeToVector4(GrayscaleMode mode);
GrayscaleMode Vector4ToGrayscaleMode(Vector4 vector);

}  // namespace UberShader

/// Hands its object's point light to all uber shaders.
class TavoUberLight : public Component {
private:
    void WhenStarted() override { cachedLight = GetComponent<Light>(); }
    void EachFrameLate() override;

    Ref<Light> cachedLight;
};

}  // namespace Tavo::ToolKit::Effects::UberShaders
