/*
 * Turns the stored texts of shader properties into typed objects, and writes switches and choices
 * to materials together with their keywords. Property::From picks the class by context alone; that
 * class's constructor hands the shared fields to the base and reads the value and meta texts
 * itself. Depending on the context, the meta text is a range, a keyword, a list of items or a
 * drawer. The objects hold no material: callers pass one to the getters and setters.
 */
#include "visual_toolkit/shaders/shader_properties.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "foundation/reflection/reflection_utils.h"
#include "visual_toolkit/shaders/value_texts.h"

namespace Tavo::ToolKit::Effects::UberShaders::Metadata {
namespace {

namespace BasicParser = Parsing::BasicParser;

// Components that a text leaves out keep these numbers, so "0.5,0.2" becomes (0.5, 0.2, 0, 1) and
// a colour of three numbers is opaque.
constexpr Vector4 VectorFallback{0, 0, 0, 1};

bool HasRange(PropertyContext context) {
    return context == PropertyContext::Range || context == PropertyContext::PowerSlider;
}

/// Such as "_MODE_ADD".
std::string KeywordOf(std::string_view property, std::string_view suffix) {
    std::string keyword = std::string(property).append("_").append(suffix);
    for (char& c : keyword) {
        // Only ASCII letters change, whatever the locale; other bytes stay as they are.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return keyword;
}

// A name that matches no enum type gives an empty list, not an error.
std::vector<EnumItem> ItemsOfType(std::string_view fullName) {
    std::vector<EnumItem> items;
    if (const ReflectedType* type = ReflectionUtils::FindType(fullName, &ReflectedType::IsEnum)) {
        for (const EnumInfo::Item& item : ReflectionUtils::GetEnumItems(*type)) {
            items.push_back({item.name, std::nullopt, static_cast<int>(item.number)});
        }
    }
    return items;
}

std::vector<EnumItem> ParseItems(const PropertyInfo& info) {
    const std::vector<std::string_view> parts = Strings::Split(info.Meta, ',');
    std::vector<EnumItem> items;
    if (info.Context == PropertyContext::KeywordEnum) {
        for (const std::string_view part : parts) {
            // The size before the insertion is the item's position, so "Off,Add" on "_Mode" gives
            // 0 with "_MODE_OFF" and 1 with "_MODE_ADD".
            items.push_back({std::string(part), KeywordOf(info.Name, part), static_cast<int>(items.size())});
        }
    } else if (parts.size() == 1) {
        // A single part is the full name of an enum type, which supplies both names and numbers.
        items = ItemsOfType(parts.front());
    } else {
        // Names and numbers alternate, so "Zero,0,One,1" gives two items. The bound keeps each
        // pair inside the list, and a last name without a number is dropped.
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
            items.push_back({std::string(parts[i]), std::nullopt, ToInt(BasicParser::ParseFloat(parts[i + 1]))});
        }
    }
    return items;
}

}  // namespace

void PropertyInfo::Describe(Type<PropertyInfo>& type) {
    const auto field = [&](const char* name, const char* olderName, auto member) {
        type.Field(name, member).Field(olderName, member);
    };
    field("Name", "name", &PropertyInfo::Name);
    field("Description", "description", &PropertyInfo::Description);
    field("Value", "value", &PropertyInfo::Value);
    field("Meta", "meta", &PropertyInfo::Meta);
    field("ValueType", "valueType", &PropertyInfo::ValueType);
    field("Context", "context", &PropertyInfo::Context);
    field("Flags", "flags", &PropertyInfo::Flags);
}

std::unique_ptr<Property> Property::From(const PropertyInfo& info) {
    switch (info.Context) {
        case PropertyContext::Float:
        case PropertyContext::Range:
        case PropertyContext::PowerSlider: return std::make_unique<FloatProperty>(info);
        case PropertyContext::Int: return std::make_unique<IntProperty>(info);
        case PropertyContext::Toggle: return std::make_unique<BoolProperty>(info);
        case PropertyContext::Enum:
        case PropertyContext::KeywordEnum: return std::make_unique<EnumProperty>(info);
        case PropertyContext::Vector: return std::make_unique<VectorProperty>(info);
        case PropertyContext::Color: return std::make_unique<ColorProperty>(info);
        // The texture contexts end here, as does any value without a case above.
        default: return std::make_unique<TextureProperty>(info);
    }
}

Property::Property(const PropertyInfo& info, std::string drawer)
    : ID(info.Name),
      Name(info.Name),
      Description(info.Description),
      Drawer(std::move(drawer)),
      ValueType(info.ValueType),
      Context(info.Context),
      Flags(info.Flags) {}

FloatProperty::FloatProperty(const PropertyInfo& info)
    : Property(info, HasRange(info.Context) ? "" : info.Meta), Value(BasicParser::ParseFloat(info.Value)) {
    if (!HasRange(Context)) return;
    // The default member initialisers have already run, so they stand in for parts that the text
    // leaves out: "0,1" sets Min to 0 and Max to 1 and leaves Power at 1.
    const Vector4 range = BasicParser::ParseVector(info.Meta, {Min, Max, Power, 0});
    Min = range.x;
    Max = range.y;
    Power = range.z;
}

// Set goes through this, while Reset writes Value directly.
float FloatProperty::Clamp(float value) const { return HasRange(Context) ? Tavo::Clamp(value, Min, Max) : value; }

IntProperty::IntProperty(const PropertyInfo& info)
    : Property(info, info.Meta), Value(BasicParser::ParseInt(info.Value)) {}

// The value is read as a number, so "1" is on and "0" is off. A meta text is the whole keyword,
// taken unchanged; without one, "_Glow" gets "_GLOW_ON".
BoolProperty::BoolProperty(const PropertyInfo& info)
    : Property(info, ""),
      Value(BasicParser::ParseFloat(info.Value) > Threshold),
      Keyword(info.Meta.empty() ? KeywordOf(info.Name, "ON") : info.Meta) {}

void BoolProperty::Set(Material& material, bool value) const {
    // Get reads only this number, so calling SetKeyword alone does not change what it returns.
    material.SetFloat(ID, value ? 1 : 0);
    SetKeyword(material, value);
}

// Members are initialised in the order of their declaration. ValueName looks Value up in Items, so
// both must stay declared before it. It is absent when no item has the default value.
EnumProperty::EnumProperty(const PropertyInfo& info)
    : Property(info, ""),
      Value(ToInt(BasicParser::ParseFloat(info.Value))),
      Items(ParseItems(info)),
      ValueName((*this)[Value]) {}

void EnumProperty::Set(Material& material, int value) const {
    material.SetInt(ID, value);
    for (const EnumItem& item : Items) {
        // The same pass turns the chosen keyword on and the others off. A value that no item has
        // turns them all off.
        if (item.Keyword) material.SetKeyword(*item.Keyword, item.Value == value);
    }
}

// SetName passes the result on, so an unknown name is stored as -1.
int EnumProperty::operator[](std::string_view itemName) const {
    const auto item = std::ranges::find(Items, itemName, &EnumItem::Name);
    return item == Items.end() ? NoValue : item->Value;
}

std::optional<std::string> EnumProperty::operator[](int itemValue) const {
    const auto item = std::ranges::find(Items, itemValue, &EnumItem::Value);
    return item == Items.end() ? std::nullopt : std::optional(item->Name);
}

VectorProperty::VectorProperty(const PropertyInfo& info)
    : Property(info, info.Meta), Value(BasicParser::ParseVector(info.Value, VectorFallback)) {}

ColorProperty::ColorProperty(const PropertyInfo& info)
    : Property(info, info.Meta), Value(BasicParser::ParseVector(info.Value, VectorFallback)) {}

}  // namespace Tavo::ToolKit::Effects::UberShaders::Metadata
