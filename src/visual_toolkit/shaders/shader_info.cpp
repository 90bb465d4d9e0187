/*
 * Maps shader names to metadata assets and answers typed property lookups through them. The shared
 * table is loaded by the first query and replaced by each refresh. An asset turns its stored
 * entries into Property objects when they are first asked for, and its dictionary points into that
 * list. The material helpers go from the material's shader to its asset and then to the property,
 * and fall back to a neutral result when a step finds nothing.
 */
#include "visual_toolkit/shaders/shader_info.h"

#include "engine/assets/resources.h"

namespace Tavo::ToolKit::Effects::UberShaders::Metadata {

void ShaderInfo::Describe(Type<ShaderInfo>& type) {
    type.Field("shaderName", &ShaderInfo::shaderName).Field("propertyInfos", &ShaderInfo::propertyInfos);
    // As older assets name them.
    type.Field("shader_name", &ShaderInfo::shaderName).Field("prop_infos", &ShaderInfo::propertyInfos);
}

void ShaderInfo::LoadShaderInfos() {
    Table loaded;
    for (const Ref<ShaderInfo>& info : Resources::LoadAll<ShaderInfo>(ResourcesPath)) {
        // Assets whose shader cannot be found are left out. Of two assets with the same shader
        // name, the later one wins.
        if (info->GetShader()) loaded.insert_or_assign(info->shaderName, info);
    }
    // Replaced only once loading is done, so the old table stays in place until then. Even an
    // empty result counts as loaded and is not loaded again by the next query.
    shaderInfos = std::move(loaded);
}

const ShaderInfo::Table& ShaderInfo::ShaderInfos() {
    if (!shaderInfos) LoadShaderInfos();
    return *shaderInfos;
}

Generator<Ref<ShaderInfo>> ShaderInfo::All() {
    const Table snapshot = ShaderInfos();  // the walker may refresh the table
    for (const auto& [name, info] : snapshot) co_yield info;
}

Ref<ShaderInfo> ShaderInfo::Find(std::string_view name) {
    const auto found = ShaderInfos().find(name);
    return found == ShaderInfos().end() ? nullptr : found->second;
}

Ref<ShaderInfo> ShaderInfo::Find(const Ref<Shader>& shader) { return shader ? Find(shader->Name()) : nullptr; }

Ref<Shader> ShaderInfo::GetShader() {
    // A failed search is not remembered, so the next call tries again.
    if (!shader) shader = Shader::Find(shaderName);
    return shader;
}

const Property* ShaderInfo::operator[](PropertyId id) {
    // Fills the dictionary on first use; without it the search below would find nothing.
    Properties();
    const auto found = propertiesDictionary.find(id.Number());
    return found == propertiesDictionary.end() ? nullptr : found->second;
}

const std::vector<std::unique_ptr<Property>>& ShaderInfo::Properties() {
    // The exchange empties `propertyInfos`, so later calls loop over nothing and add no
    // duplicates.
    for (const PropertyInfo& info : std::exchange(propertyInfos, {})) {
        const Property& property = *propertiesList.emplace_back(Property::From(info));
        // The pointer stays valid while the list grows, because the list holds unique_ptrs. When
        // two entries share an ID, both stay in the list but the dictionary keeps the later one.
        propertiesDictionary[property.ID.Number()] = &property;
    }
    return propertiesList;
}

namespace ShaderInfoMaterialExtensions {

bool GetBool(const Material& material, PropertyId id) {
    const auto* property = GetProperty<BoolProperty>(material, id);
    // A missing property reads the same as one that is switched off.
    return property && property->Get(material);
}

void SetBool(Material& material, PropertyId id, bool value) {
    if (const auto* property = GetProperty<BoolProperty>(material, id)) property->Set(material, value);
}

int GetEnum(const Material& material, PropertyId id) {
    const auto* property = GetProperty<EnumProperty>(material, id);
    return property ? property->Get(material) : EnumProperty::NoValue;
}

void SetEnum(Material& material, PropertyId id, int value) {
    if (const auto* property = GetProperty<EnumProperty>(material, id)) property->Set(material, value);
}

std::optional<std::string> GetEnumName(const Material& material, PropertyId id) {
    const auto* property = GetProperty<EnumProperty>(material, id);
    // Unset when the shader has no such enum property; otherwise the property decides.
    return property ? property->GetName(material) : std::nullopt;
}

void SetEnumName(Material& material, PropertyId id, std::string_view name) {
    if (const auto* property = GetProperty<EnumProperty>(material, id)) property->SetName(material, name);
}

}  // namespace ShaderInfoMaterialExtensions
}  // namespace Tavo::ToolKit::Effects::UberShaders::Metadata
