#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/generator.h"
#include "visual_toolkit/shaders/shader_properties.h"

namespace Tavo::ToolKit::Effects::UberShaders::Metadata {

/// The properties of one shader, with their kinds, defaults, ranges and keywords.
class ShaderInfo : public DataAsset {
public:
    using Table = std::map<std::string, Ref<ShaderInfo>, std::less<>>;

    static void Describe(Type<ShaderInfo>& type);

    static constexpr const char* ResourcesPath = "ShaderInfos/";
    /// Change it to have lists that were derived from the metadata built again.
    static inline std::string LastUpdated;

    /// The packaged metadata of the shaders that exist, by shader name; loaded on first use.
    static const Table& ShaderInfos();
    static int Count() { return static_cast<int>(ShaderInfos().size()); }
    static Generator<Ref<ShaderInfo>> All();
    // Unset when there is none.
    static Ref<ShaderInfo> Find(std::string_view name);
    static Ref<ShaderInfo> Find(const Ref<Shader>& shader);
    static Ref<Shader> ShaderOf(const Ref<ShaderInfo>& info) { return info ? info->GetShader() : nullptr; }
    static void Refresh() { LoadShaderInfos(); }

    const std::string& ShaderName() const { return shaderName; }
    Ref<Shader> GetShader();

    /// By name or identifier: the last property of that name, or null. It lives as long as the asset.
    const Property* operator[](PropertyId id);
    /// In the order of declaration.
    auto begin() { return Properties().cbegin(); }
    auto end() { return Properties().cend(); }

private:
    static void LoadShaderInfos();

    /// The first call turns the stored entries into typed properties.
    const std::vector<std::unique_ptr<Property>>& Properties();

    static inline std::optional<Table> shaderInfos;

    std::string shaderName;
    std::vector<PropertyInfo> propertyInfos;
    std::vector<std::unique_ptr<Property>> propertiesList;
    std::unordered_map<int, const Property*> propertiesDictionary;
    Ref<Shader> shader;
};

/// Switches and choices on a material, through the metadata of its shader. Setting what is not there does nothing.
namespace ShaderInfoMaterialExtensions {

/// Null when the shader has no metadata, or no such property of that kind.
template <std::derived_from<Property> T>
const T* GetProperty(const Material& material, PropertyId id) {
    const Ref<ShaderInfo> info = ShaderInfo::Find(material.GetShader());
    return info ? dynamic_cast<const T*>((*info)[id]) : nullptr;
}

bool GetBool(const Material& material, PropertyId id);
void SetBool(Material& material, PropertyId id, bool value);
/// -1 when there is no such property.
int GetEnum(const Material& material, PropertyId id);
void SetEnum(Material& material, PropertyId id, int value);
std::optional<std::string> GetEnumName(const Material& material, PropertyId id);
void SetEnumName(Material& material, PropertyId id, std::string_view name);

}  // namespace ShaderInfoMaterialExtensions
}  // namespace Tavo::ToolKit::Effects::UberShaders::Metadata
