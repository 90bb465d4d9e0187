/*
 * Keeps a shader together with the values, keywords and render queue that a material sets for
 * itself. Lookups try the material's own setting first and then the shader's. Changes of shader or
 * keywords take a new version number, while values go straight to the property block. For storage
 * the block is split into two tables keyed by name, numbers and textures, which are read back
 * through the ordinary setters.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Tavo {
namespace {

/// A stored value: one number, a colour, or up to four numbers.
struct StoredNumbers {
    Vector4 numbers{0};
};

using NumberTable = std::map<std::string, StoredNumbers>;
using TextureTable = std::map<std::string, Ref<Texture>>;

NumberTable NumbersOf(const Material& material) {
    NumberTable table;
    for (const PropertyBlock::Value& value : material.Values().All()) {
        if (!value.isTexture) table[value.id.Name()] = {value.numbers};
    }
    return table;
}

TextureTable TexturesOf(const Material& material) {
    TextureTable table;
    for (const PropertyBlock::Value& value : material.Values().All()) {
        if (value.isTexture) table[value.id.Name()] = value.texture;
    }
    return table;
}

// The table does not tell floats from colours, so each entry returns as a vector; GetFloat still
// finds a single number in x.
void SetNumbers(Material& material, const NumberTable& table) {
    for (const auto& [name, value] : table) material.SetVector(name, value.numbers);
}

void SetTextures(Material& material, const TextureTable& table) {
    for (const auto& [name, texture] : table) material.SetTexture(name, texture);
}

// Adding them one by one keeps the list sorted and free of repeats, whatever order the names come
// in.
void EnableKeywords(Material& material, const Keywords& keywords) {
    for (const std::string& keyword : keywords) material.EnableKeyword(keyword);
}

}  // namespace

template <>
struct Codec<StoredNumbers> {
    static void Read(const Json& json, StoredNumbers& value, ReadContext&) {
        if (json.IsNumber()) {
            // A plain 3 becomes (3, 0, 0, 0).
            value.numbers = {json.AsFloat(), 0, 0, 0};
        } else {
            value.numbers = json.IsText() ? FromJson<Color>(json).ToVector() : FromJson<Vector4>(json);
        }
    }
    static Json Write(const StoredNumbers& value) { return ToJson(value.numbers); }
};

void Material::Describe(Type<Material>& type) {
    // SetShaderByName leaves the queue alone, unlike SetShader, so a queue that has been read is
    // not reset by the shader's name.
    type.Property("shader", &Material::ShaderName, &Material::SetShaderByName)
        .Field("queue", &Material::queue)
        .Property("keywords", &Material::EnabledKeywords, &EnableKeywords)
        .Property("values", &NumbersOf, &SetNumbers)
        .Property("textures", &TexturesOf, &SetTextures);
}

std::string Material::ShaderName() const { return shader ? shader->Name() : std::string(); }

void Material::SetShaderByName(const std::string& name) {
    shader = Shader::Find(name);
    version = NewVersion();
    // The version is already new at this point, because the old shader is gone even when this
    // throws. An empty name that finds nothing is accepted as no shader.
    if (!shader && !name.empty()) throw FormatError(fmt::format("there is no shader '{}'", name));
}

Material::Material(Ref<Shader> shader) : shader(std::move(shader)) {
    // The parameter hides the member and has been moved from, hence `this->`.
    if (this->shader) SetName(this->shader->Name());
}

Ref<Material> Material::Create(std::string_view shaderName) {
    const Ref<Shader> shader = Shader::Find(shaderName);
    if (!shader) throw std::invalid_argument(fmt::format("There is no shader '{}'", shaderName));
    return New<Material>(shader);
}

Ref<Material> Material::Default() {
    static Ref<Material> kept;
    // Built on first use, and again if the kept material has lost its shader.
    if (!kept || !kept->shader) {
        kept = Create("Sprites/Default");
        kept->hideFlags = HideFlags::HideAndDontSave;
    }
    return kept;
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = New<Material>(shader);
    // Replaces the shader's name, which the constructor has just set.
    copy->SetName(Name());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
    values = other.values;
    keywords = other.keywords;
    queue = other.queue;
    version = NewVersion();
}

void Material::SetShader(Ref<Shader> value) {
    if (value == shader) return;
    shader = std::move(value);
    // A queue chosen for the old shader is dropped; setting the same shader again returns earlier
    // and keeps it.
    queue = RenderQueues::FromShader;
    version = NewVersion();
}

int Material::RenderQueue() const {
    if (queue != RenderQueues::FromShader) return queue;
    return shader ? shader->RenderQueue() : RenderQueues::Transparent;
}

Vector4 Material::GetVector(PropertyId id) const {
    return values.Has(id) || !shader ? values.GetVector(id) : shader->Defaults().GetVector(id);
}

Vector4 Material::Tiling() const {
    // Unlike GetVector, this does not ask the shader for a default.
    return values.Has(PropertyId::MainTiling()) ? values.GetVector(PropertyId::MainTiling()) : PlainTiling;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return std::ranges::count(keywords, keyword) > 0; }

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled == IsKeywordEnabled(keyword)) return;
    if (enabled) {
        // lower_bound needs a sorted list and inserting at its result keeps it so. Equal sets of
        // keywords thus give equal lists, in whatever order they were enabled.
        keywords.emplace(std::lower_bound(keywords.begin(), keywords.end(), keyword), keyword);
    } else {
        std::erase(keywords, keyword);
    }
    version = NewVersion();
}

}  // namespace Tavo
