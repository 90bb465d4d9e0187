#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace Tavo {

class Texture;

/// A number never handed out before. An object that takes a new one at each change tells every state it has been in
/// from every other, also from those of an object that lived where it lives.
std::uint64_t NewVersion();

/// The name of a shader property, as a number. Making one looks the name up, so keep those used every frame.
class PropertyId {
public:
    template <std::convertible_to<std::string_view> Text>
    PropertyId(const Text& name) : number(NumberOf(name)) {}

    /// "_MainTex", "_Color" and "_MainTiling" (the main texture's scale in x and y, its offset in z and w).
    static constexpr PropertyId MainTexture() { return PropertyId(0); }
    static constexpr PropertyId MainColor() { return PropertyId(1); }
    static constexpr PropertyId MainTiling() { return PropertyId(2); }

    int Number() const { return number; }
    const std::string& Name() const;

    bool operator==(const PropertyId&) const = default;

private:
    constexpr explicit PropertyId(int number) : number(number) {}
    static int NumberOf(std::string_view name);

    int number;
};

/// Values for shader properties, by name. Getters answer zero, or no texture, for what is not set.
class PropertyBlock {
public:
    /// One property. A float is the first of the numbers.
    struct Value {
        PropertyId id;
        bool isTexture = false;
        Vector4 numbers{0};
        Ref<Texture> texture{};
    };

    PropertyBlock() = default;
    PropertyBlock(const PropertyBlock&) = default;
    PropertyBlock(PropertyBlock&& other) noexcept : values(std::move(other.values)), version(other.version) {
        other.Changed();
    }
    PropertyBlock& operator=(const PropertyBlock&) = default;
    PropertyBlock& operator=(PropertyBlock&& other) noexcept {
        values = std::move(other.values);
        version = other.version;
        other.Changed();
        return *this;
    }

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value) {
        Slot(id).numbers = value;
        Changed();
    }
    void SetTexture(PropertyId id, Ref<Texture> value) {
        Slot(id) = {id, true, {}, std::move(value)};
        Changed();
    }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return values.empty(); }
    void Clear() {
        values.clear();
        Changed();
    }

    /// New at every change. Two blocks with the same version hold the same values, one being a copy of the other.
    std::uint64_t Version() const { return version; }

    std::span<const Value> All() const { return values; }

    /// Null when the property is not set.
    const Value* Find(PropertyId id) const {
        for (const Value& value : values) {
            if (value.id == id) return &value;
        }
        return nullptr;
    }

private:
    Value& Slot(PropertyId id);
    void Changed() { version = NewVersion(); }

    std::vector<Value> values;
    std::uint64_t version = NewVersion();
};

}  // namespace Tavo
