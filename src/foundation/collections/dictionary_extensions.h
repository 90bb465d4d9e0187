/*
 * Gives standard maps and the project's own one set of helpers. `Detail::Find` and `Detail::Set`
 * choose at compile time between the two styles of member, and the public functions reach single
 * entries only through them. The reading functions return copies, so a result does not depend on
 * later changes to the map.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <typeinfo>

#include "engine/core/engine_log.h"
#include "engine/core/enum_info.h"
#include "engine/core/type_name.h"
#include "foundation/text/string_extensions.h"

/// Reading with fallbacks, adding and merging, for the standard maps and for ours.
namespace Tavo::ToolKit::DictionaryExtensions {

template <class Map>
using KeyOf = typename Map::key_type;
template <class Map>
using ValueOf = typename Map::mapped_type;

namespace Detail {

template <class Map>
const ValueOf<Map>* Find(const Map& dictionary, const KeyOf<Map>& key) {
    // The pointer leads into the map, so use it before the map changes.
    if constexpr (requires { dictionary.Find(key); }) {
        return dictionary.Find(key);
    } else {
        const auto entry = dictionary.find(key);
        return entry == dictionary.end() ? nullptr : &entry->second;
    }
}

template <class Key>
std::string KeyText(const Key& key) {
    // Falls from an enum's name to fmt and then to the type's name, so that a key type without a
    // formatter still compiles.
    if constexpr (DescribedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (fmt::is_formattable<Key>::value) {
        return fmt::format("{}", key);
    } else {
        return FullTypeName(typeid(key));
    }
}

template <class Map>
void Set(Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> value) {
    if constexpr (requires { dictionary.Set(key, std::move(value)); }) {
        dictionary.Set(key, std::move(value));
    } else {
        dictionary.insert_or_assign(key, std::move(value));
    }
}

}  // namespace Detail

template <class Map>
ValueOf<Map> Get(const Map& dictionary, const KeyOf<Map>& key, const ValueOf<Map>& defaultValue = {}) {
    const ValueOf<Map>* value = Detail::Find(dictionary, key);
    return value ? *value : defaultValue;
}

/// Falls back on the value of the default key. That one must be there: otherwise an error is logged.
template <class Map>
ValueOf<Map> GetWithDefaultKey(const Map& dictionary, const KeyOf<Map>& key, const KeyOf<Map>& defaultKey) {
    if (const ValueOf<Map>* value = Detail::Find(dictionary, key)) return *value;
    if (const ValueOf<Map>* value = Detail::Find(dictionary, defaultKey)) return *value;
    EngineLog::Error(
        StringExtensions::WithTime(fmt::format("Unexpected error: instance {} doesn't contain default key: {}",
                                               ShortTypeName(typeid(dictionary)), Detail::KeyText(defaultKey))));
    // The error does not stop the caller, who receives a default value.
    return {};
}

/// False, and no change, when the key is taken.
template <class Map>
bool TryAdd(Map& dictionary, const KeyOf<Map>& key, ValueOf<Map> value) {
    // Must come before `Set`, which would replace the present value.
    if (Detail::Find(dictionary, key)) return false;
    Detail::Set(dictionary, key, std::move(value));
    return true;
}

template <class Map, class Other>
Map& Update(Map& dictionary, const Other& other, bool overwrite = true) {
    // Compared as plain addresses, because the two map types may differ. Merging a map into itself
    // would write to it during the walk.
    if (static_cast<const void*>(&dictionary) == &other) return dictionary;
    for (const auto& [key, value] : other) {
        // Updating {a: 1} with {a: 2, b: 3} gives {a: 2, b: 3}, or {a: 1, b: 3} without
        // `overwrite`.
        if (overwrite || !Detail::Find(dictionary, key)) Detail::Set(dictionary, key, value);
    }
    return dictionary;
}

}  // namespace Tavo::ToolKit::DictionaryExtensions
