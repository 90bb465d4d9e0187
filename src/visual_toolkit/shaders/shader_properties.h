#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/render/material.h"

namespace Tavo::ToolKit::Effects::UberShaders::Metadata {

/// What a property holds.
enum class PropertyValueType { Float, Int, Vector, Color, Matrix, Texture };
TAVO_ENUM(PropertyValueType, Float, Int, Vector, Color, Matrix, Texture)

/// How a property is declared.
enum class PropertyContext {
    // clang-format off
    Float, Int, Toggle, Enum, KeywordEnum, Range, PowerSlider, Vector, Color,
    Tex2D, Tex3D, TexCube, TexRect, TexAny, TexUnknown,
    // clang-format on
};
TAVO_ENUM(PropertyContext, Float, Int, Toggle, Enum, KeywordEnum, Range, PowerSlider, Vector, Color, Tex2D, Tex3D,
          TexCube, TexRect, TexAny, TexUnknown)

/// Remarks on a property, as bits.
enum class PropertyFlags {
    None = 0,
    Hidden = 1,
    PerRenderer = 2,
    NoScaleOffset = 4,
    NormalMap = 8,
    HDR = 16,
    Gamma = 32
};

/// A shader property as it is stored; docs/visual-toolkit.md has the grammars of its texts.
struct PropertyInfo {
    static void Describe(Type<PropertyInfo>& type);

    std::string Name{};
    std::string Description{};
    std::string Value{};
    std::string Meta{};
    PropertyValueType ValueType = PropertyValueType::Float;
    PropertyContext Context = PropertyContext::Float;
    PropertyFlags Flags = PropertyFlags::None;
};

/// What holds values for shader properties. Only materials have keywords.
template <class T>
concept PropertyHolder = std::same_as<T, Material> || std::same_as<T, PropertyBlock>;

/// Base of the typed shader properties. Each has `Get`, `Set`, and `Reset` to its default `Value`.
struct Property {
    /// Of the kind that the context asks for.
    static std::unique_ptr<Property> From(const PropertyInfo& info);

    virtual ~Property() = default;

    PropertyId ID;
    std::string Name;
    std::string Description;
    /// The meta text, where the kind has no use for it.
    std::string Drawer;
    PropertyValueType ValueType;
    PropertyContext Context;
    PropertyFlags Flags;

protected:
    Property(const PropertyInfo& info, std::string drawer);
};

/// A number, perhaps within a range.
struct FloatProperty : Property {
    explicit FloatProperty(const PropertyInfo& info);

    float Get(const PropertyHolder auto& holder) const { return holder.GetFloat(ID); }
    void Set(PropertyHolder auto& holder, float value) const { holder.SetFloat(ID, Clamp(value)); }
    void Reset(PropertyHolder auto& holder) const { holder.SetFloat(ID, Value); }
    float Clamp(float value) const;

    float Value;
    float Min = std::numeric_limits<float>::lowest();
    float Max = std::numeric_limits<float>::max();
    float Power = 1;
};

/// A whole number.
struct IntProperty : Property {
    explicit IntProperty(const PropertyInfo& info);

    int Get(const PropertyHolder auto& holder) const { return ToInt(holder.GetFloat(ID)); }
    void Set(PropertyHolder auto& holder, int value) const { holder.SetFloat(ID, static_cast<float>(value)); }
    void Reset(PropertyHolder auto& holder) const { Set(holder, Value); }

    int Value;
};

/// A switch, stored as 1 or 0, with a keyword that follows it.
struct BoolProperty : Property {
    /// Anything above is true.
    static constexpr float Threshold = 0.001f;

    explicit BoolProperty(const PropertyInfo& info);

    bool Get(const PropertyHolder auto& holder) const { return holder.GetFloat(ID) > Threshold; }
    void Set(PropertyBlock& block, bool value) const { block.SetFloat(ID, value ? 1 : 0); }
    void Set(Material& material, bool value) const;
    void Reset(PropertyHolder auto& holder) const { Set(holder, Value); }
    void SetKeyword(Material& material, bool value) const { material.SetKeyword(Keyword, value); }

    bool Value;
    std::string Keyword;
};

/// One choice of an `EnumProperty`.
struct EnumItem {
    std::string Name;
    std::optional<std::string> Keyword;
    int Value = 0;

    bool operator==(const EnumItem&) const = default;
};

/// One of several named numbers. Where the items have keywords, that of the chosen one is on.
struct EnumProperty : Property {
    static constexpr int NoValue = -1;

    explicit EnumProperty(const PropertyInfo& info);

    int Get(const PropertyHolder auto& holder) const { return ToInt(holder.GetFloat(ID)); }
    void Set(PropertyBlock& block, int value) const { block.SetFloat(ID, static_cast<float>(value)); }
    void Set(Material& material, int value) const;
    void Reset(PropertyHolder auto& holder) const { Set(holder, Value); }

    std::optional<std::string> GetName(const PropertyHolder auto& holder) const { return (*this)[Get(holder)]; }
    void SetName(PropertyHolder auto& holder, std::string_view name) const { Set(holder, (*this)[name]); }

    // The first item that fits.
    int operator[](std::string_view itemName) const;
    std::optional<std::string> operator[](int itemValue) const;

    int Value;
    const std::vector<EnumItem> Items;
    std::optional<std::string> ValueName;
};

/// Four numbers.
struct VectorProperty : Property {
    explicit VectorProperty(const PropertyInfo& info);

    Vector4 Get(const PropertyHolder auto& holder) const { return holder.GetVector(ID); }
    void Set(PropertyHolder auto& holder, Vector4 value) const { holder.SetVector(ID, value); }
    void Reset(PropertyHolder auto& holder) const { Set(holder, Value); }

    Vector4 Value;
};

/// A colour.
struct ColorProperty : Property {
    explicit ColorProperty(const PropertyInfo& info);

    Color Get(const PropertyHolder auto& holder) const { return holder.GetColor(ID); }
    void Set(PropertyHolder auto& holder, Color value) const { holder.SetColor(ID, value); }
    void Reset(PropertyHolder auto& holder) const { Set(holder, Value); }

    Color Value;
};

/// A texture. Its default is only a name, so resetting leaves none.
struct TextureProperty : Property {
    explicit TextureProperty(const PropertyInfo& info) : Property(info, info.Meta), Value(info.Value) {}

    Ref<Texture> Get(const PropertyHolder auto& holder) const { return holder.GetTexture(ID); }
    void Set(PropertyHolder auto& holder, Ref<Texture> value) const { holder.SetTexture(ID, std::move(value)); }
    void Reset(PropertyHolder auto& holder) const { Set(holder, nullptr); }

    std::string Value;
};

}  // namespace Tavo::ToolKit::Effects::UberShaders::Metadata
