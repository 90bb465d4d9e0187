#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavo {

/// The names and numbers of an enumeration, in the order of their description.
class EnumInfo {
public:
    struct Item {
        std::string name;
        std::int64_t number;
    };

    /// `names` is a list with commas, in the order of `values`.
    template <class E>
    EnumInfo(std::string_view names, std::initializer_list<E> values) {
        for (E value : values) AddItem(names, static_cast<std::int64_t>(value));
    }

    std::span<const Item> Items() const { return items; }
    /// The name, or the number's digits when it has none.
    std::string NameOf(std::int64_t number) const;
    std::optional<std::int64_t> NumberOf(std::string_view name) const;

private:
    void AddItem(std::string_view& remainingNames, std::int64_t number);

    std::vector<Item> items;
};

/// Describes an enumeration. It stands after it, in its namespace: `TAVO_ENUM(Side, Left, Right)`.
#define TAVO_ENUM(E, ...)                                                \
    [[maybe_unused]] inline const ::Tavo::EnumInfo& DescribeEnum(E) {    \
        using enum E;                                                    \
        static const ::Tavo::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                     \
    }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

/// The value of exactly that name.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto number = DescribeEnum(E()).NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Item& item : DescribeEnum(E()).Items()) values.push_back(static_cast<E>(item.number));
    return values;
}

}  // namespace Tavo
