#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/property_block.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Tavo {

/// A shader with values for its properties. What is not set has the shader's default.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// A material without a shader draws nothing.
    Material() = default;
    explicit Material(Ref<Shader> shader);

    /// A new material of the shader of that name. Throws std::invalid_argument when there is none.
    static Ref<Material> Create(std::string_view shaderName);
    /// The shared "Sprites/Default" material, used wherever none is given. Not to be changed.
    static Ref<Material> Default();

    Ref<Material> Copy() const;
    /// Takes the values, keywords and queue of another material, but not its shader.
    void CopyPropertiesFrom(const Material& other);

    const Ref<Shader>& GetShader() const { return shader; }
    /// Values and keywords stay; the queue returns to the shader's own.
    void SetShader(Ref<Shader> value);
    int PassCount() const { return shader ? shader->PassCount() : 0; }

    int RenderQueue() const;
    void SetRenderQueue(int value) { queue = value; }

    /// Whether the shader declares the property.
    bool HasProperty(PropertyId id) const { return shader && shader->HasProperty(id); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    /// Unset when none was assigned.
    Ref<Texture> GetTexture(PropertyId id) const { return values.GetTexture(id); }

    void SetFloat(PropertyId id, float value) { values.SetFloat(id, value); }
    void SetInt(PropertyId id, int value) { values.SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { values.SetColor(id, value); }
    void SetVector(PropertyId id, Vector4 value) { values.SetVector(id, value); }
    void SetTexture(PropertyId id, Ref<Texture> value) { values.SetTexture(id, std::move(value)); }

    /// "_Color".
    Color GetColor() const { return GetColor(PropertyId::MainColor()); }
    void SetColor(Color value) { SetColor(PropertyId::MainColor(), value); }

    /// "_MainTex", read at uv * scale + offset.
    Ref<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
    void SetMainTexture(Ref<Texture> value) { SetTexture(PropertyId::MainTexture(), std::move(value)); }
    Vector2 MainTextureScale() const { return Tiling(); }
    Vector2 MainTextureOffset() const { return {Tiling().z, Tiling().w}; }
    void SetMainTextureScale(Vector2 value) { SetVector(PropertyId::MainTiling(), {value, MainTextureOffset()}); }
    void SetMainTextureOffset(Vector2 value) { SetVector(PropertyId::MainTiling(), {MainTextureScale(), value}); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    const Keywords& EnabledKeywords() const { return keywords; }

    /// Only what has been set.
    const PropertyBlock& Values() const { return values; }

    /// New whenever the shader or the keywords change; the values have a version of their own.
    std::uint64_t Version() const { return version; }

private:
    Vector4 Tiling() const;
    std::string ShaderName() const;
    void SetShaderByName(const std::string& name);

    Ref<Shader> shader;
    PropertyBlock values;
    Keywords keywords;
    int queue = RenderQueues::FromShader;
    std::uint64_t version = NewVersion();
};

/// The main texture as it is: neither scaled nor shifted.
inline constexpr Vector4 PlainTiling{1, 1, 0, 0};

}  // namespace Tavo
