/*
 * Changes the variant of a material by way of its shader's name. The name is parsed into a
 * UberShaderInfo, a field is changed, FullName puts the name together again, and the shader found
 * under it is set on the material. Parse and FullName must therefore agree on the format. The rest
 * lists the known base names, converts grayscale modes to and from a vector, and publishes a point
 * light through global shader parameters.
 */
#include "visual_toolkit/shaders/uber_shader.h"

#include <fmt/format.h>

#include <set>

#include "visual_toolkit/shaders/shader_info.h"

namespace Tavo::ToolKit::Effects::UberShaders {
namespace {

constexpr std::string_view Prefix = "TavoUber/";

/// Takes the token off the front of the text when it stands there.
bool Take(std::string_view& text, std::string_view token) {
    // A failed match leaves the text untouched, so the caller can try another token.
    if (!text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

void MoveTo(Material& material, const UberShaderInfo& variant) {
    if (Ref<Shader> shader = variant.FindShader()) material.SetShader(std::move(shader));
}

void SetSwitch(const Ref<Material>& material, bool UberShaderInfo::* which, bool value) {
    if (!material) return;
    UberShaderInfo variant = UberShaderInfo::Of(material->GetShader());
    // The exchange returns the old value, so a switch that already stands as wanted causes no
    // shader lookup.
    if (variant && std::exchange(variant.*which, value) != value) MoveTo(*material, variant);
}

}  // namespace

// "TavoUber/RGB+A/TC/Blend: Alpha" gives separate alpha, constant colour, no vertex colour and the
// name "Blend: Alpha". V must come before C, so "/TCV/" is refused. The failing paths return a
// fresh info, so switches already read do not get out.
UberShaderInfo UberShaderInfo::Parse(std::string_view shaderName) {
    UberShaderInfo info;
    if (!Take(shaderName, Prefix)) return {};
    info.UseSeparateAlpha = Take(shaderName, "RGB+A");
    if (!info.UseSeparateAlpha && !Take(shaderName, "RGBA")) return {};
    if (!Take(shaderName, "/T")) return {};
    info.UseVertexColor = Take(shaderName, "V");
    info.UseConstantColor = Take(shaderName, "C");
    if (!Take(shaderName, "/")) return {};
    // The rest is taken whole, further slashes included. If nothing is left, the info counts as
    // empty.
    info.Name = shaderName;
    return info;
}

UberShaderInfo UberShaderInfo::Of(const Ref<Shader>& shader) {
    return shader ? Parse(shader->Name()) : UberShaderInfo();
}

// The parts must be written in the order in which Parse takes them, or a name would not survive
// the round trip.
std::optional<std::string> UberShaderInfo::FullName() const {
    if (Name.empty()) return std::nullopt;
    return fmt::format("{}{}/T{}{}/{}", Prefix, UseSeparateAlpha ? "RGB+A" : "RGBA", UseVertexColor ? "V" : "",
                       UseConstantColor ? "C" : "", Name);
}

Ref<Shader> UberShaderInfo::FindShader() const {
    const std::optional<std::string> fullName = FullName();
    return fullName ? Shader::Find(*fullName) : nullptr;
}

namespace UberShader {

const std::vector<std::string>& Names() {
    static std::vector<std::string> shaderNames;
    static std::string lastUpdated;
    // The list is rebuilt when the metadata's stamp has changed, and at each call while it is
    // empty. Callers hold a reference to the static list, so a later call can change what they
    // see.
    if (shaderNames.empty() || lastUpdated != Metadata::ShaderInfo::LastUpdated) {
        lastUpdated = Metadata::ShaderInfo::LastUpdated;
        // Variants that differ only in switches share a base name; the set drops the repeats and
        // sorts.
        std::set<std::string> distinct;
        for (const std::string& name : EnumerateUberNames()) distinct.insert(name);
        shaderNames.assign(distinct.begin(), distinct.end());
    }
    return shaderNames;
}

Generator<std::string> EnumerateUberNames() {
    for (const Ref<Metadata::ShaderInfo>& info : Metadata::ShaderInfo::All()) {
        if (const UberShaderInfo variant = UberShaderInfo::Parse(info->ShaderName())) co_yield variant.Name;
    }
}

void Set(const Ref<Material>& material, std::string_view name) {
    if (!material) return;
    const Ref<Shader>& shader = material->GetShader();
    const bool forParticles = shader && shader->Name().find("Particle") != std::string::npos;
    // The last three arguments count only for a material from outside the family.
    Set(material, name, material->HasProperty("_MainTex_Alpha"), material->HasProperty("_Color"), forParticles);
}

void Set(const Ref<Material>& material, std::string_view name, bool alpha, bool color, bool vertex) {
    if (!material) return;
    UberShaderInfo variant = UberShaderInfo::Of(material->GetShader());
    if (variant.Name == name) return;
    // A material of the family keeps the switches read from its shader's name, and the given ones
    // are ignored.
    if (!variant) variant = {.UseSeparateAlpha = alpha, .UseConstantColor = color, .UseVertexColor = vertex};
    variant.Name = name;
    MoveTo(*material, variant);
}

void UseSeparateAlpha(const Ref<Material>& material, bool value) {
    SetSwitch(material, &UberShaderInfo::UseSeparateAlpha, value);
}

void UseConstantColor(const Ref<Material>& material, bool value) {
    SetSwitch(material, &UberShaderInfo::UseConstantColor, value);
}

void UseVertexColor(const Ref<Material>& material, bool value) {
    SetSwitch(material, &UberShaderInfo::UseVertexColor, value);
}

// The sign of w marks the formula: -1 for Lightness, 1 for Perceived, and 0 for plain weights that
// add up to 1. Vector4ToGrayscaleMode tells the modes apart by these numbers, so change both
// together.
Vector4 GrayscaleModeToVector4(GrayscaleMode mode) {
    switch (mode) {
        case GrayscaleMode::Lightness: return {1, 1, 1, -1};
        case GrayscaleMode::Luminosity: return {0.21f, 0.72f, 0.07f, 0};
        case GrayscaleMode::Average: return {Vector3(1.0f / 3), 0};
        case GrayscaleMode::Perceived: return {0.490918f, 0.831264f, 0.260768f, 1};
        case GrayscaleMode::W3C: return {0.299f, 0.587f, 0.114f, 0};
    }
    return Vector4(0);
}

// Limits between the constants are used instead of equality, so small rounding does no harm. With
// w at 0, y is about 0.33 for Average against 0.587 and 0.72, and z is 0.07 for Luminosity against
// 0.114 for W3C. A vector of zeros gives Average.
GrayscaleMode Vector4ToGrayscaleMode(Vector4 vector) {
    if (vector.w < 0) return GrayscaleMode::Lightness;
    if (vector.w > 0) return GrayscaleMode::Perceived;
    if (vector.y < 0.5f) return GrayscaleMode::Average;
    return vector.z < 0.1f ? GrayscaleMode::Luminosity : GrayscaleMode::W3C;
}

}  // namespace UberShader

void TavoUberLight::EachFrameLate() {
    // Nothing is written for other kinds of light, so the globals keep their last values.
    if (!cachedLight || cachedLight->kind != LightKind::Point) return;
    static const PropertyId positionAndSize = "_LightPosSize";
    static const PropertyId colorAndIntensity = "_LightColor";
    const Light& light = *cachedLight;
    // The fourth number is the inverse square of the range: a range of 10 gives 0.01, and a
    // squared distance times it reaches 1 at the edge of the range.
    Shader::Globals().SetVector(positionAndSize, {light.transform().Position(), 1 / (light.range * light.range)});
    // The intensity travels in the alpha channel.
    Shader::Globals().SetColor(colorAndIntensity, light.color.WithAlpha(light.intensity));
}

}  // namespace Tavo::ToolKit::Effects::UberShaders
