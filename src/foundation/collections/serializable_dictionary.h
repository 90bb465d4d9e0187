/*
 * Wraps an insertion-ordered map so that it can be stored, and tells the codec how to read, write
 * and remap it. Lookups and changes go to the single `dictionary` member, and the table
 * conversions expose that same object, so an edit through either is seen by both. Writing walks
 * the table in order and reading pairs the arrays by index, so the order of entries survives
 * storage.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/ordered_map.h"

namespace Tavo::ToolKit {

/// A table with keys of any stored type that can be a field of an asset or a component. It keeps the order of
/// insertion, and is stored as two parallel arrays: `{"keys": [...], "values": [...]}`.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class Equal = std::equal_to<TKey>>
class SerializableDictionaryBase {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using Table = OrderedMap<TKey, TValue, Hash, Equal>;
    using Entry = std::pair<TKey, TValue>;

    SerializableDictionaryBase() = default;
    // Not explicit, so a plain table can be given where this class is expected.
    SerializableDictionaryBase(Table source) : dictionary(std::move(source)) {}
    SerializableDictionaryBase(std::initializer_list<typename Table::value_type> entries) : dictionary(entries) {}

    /// The table itself, not a copy.
    operator Table&() { return dictionary; }
    operator const Table&() const { return dictionary; }

    Equal Comparer() const { return Equal(); }
    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }

    // These throw std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return dictionary.At(key); }
    const TValue& At(const TKey& key) const { return dictionary.At(key); }
    TValue& At(const TKey& key) { return dictionary.At(key); }

    /// Null for a missing key.
    const TValue* Find(const TKey& key) const { return dictionary.Find(key); }
    TValue* Find(const TKey& key) { return dictionary.Find(key); }

    /// A missing key gives the default value.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        // Written even when the key is missing, so an earlier value in the output does not survive
        // a failed lookup.
        value = found ? *found : TValue();
        return found != nullptr;
    }

    bool ContainsKey(const TKey& key) const { return dictionary.Contains(key); }
    // The key is tested first because `At` throws for a missing one.
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first) && At(entry.first) == entry.second; }

    /// Adds or replaces.
    void Set(const TKey& key, TValue value) { dictionary.Set(key, std::move(value)); }

    /// Throws std::invalid_argument when the key is taken.
    void Add(const TKey& key, TValue value) { dictionary.Add(key, std::move(value)); }
    void Add(Entry entry) { Add(entry.first, std::move(entry.second)); }

    bool Remove(const TKey& key) { return dictionary.Remove(key); }
    // A key whose value differs stays: with 1 -> 5 in the table, removing {1, 6} returns false.
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
    void Clear() { dictionary.Clear(); }

    void CopyTo(std::span<Entry> array, int index) const {
        // Checked before anything is written: a span of 5 with index 3 has 2 places left, so 3
        // entries are refused.
        if (index < 0 || std::ssize(array) - index < Count())
            throw std::invalid_argument("The destination is too short");
        std::ranges::copy(dictionary, array.begin() + index);
    }

    // Live views.
    auto Keys() const { return std::views::keys(dictionary); }
    auto Values() const { return std::views::values(dictionary); }

    auto begin() { return dictionary.begin(); }
    auto end() { return dictionary.end(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    /// Marks this class and its subclasses for the codec.
    using StoredAsParallelArrays = void;

private:
    Table dictionary;
};

}  // namespace Tavo::ToolKit

// Matches the inherited marker instead of the template's name, since a subclass is a type of its
// own and would miss a specialisation written for the base.
template <class Dictionary>
    requires requires { typename Dictionary::StoredAsParallelArrays; }
struct Tavo::Codec<Dictionary> {
    using Key = Dictionary::key_type;
    using Value = Dictionary::mapped_type;

    /// Without both arrays the table stays as it is. A later equal key wins, and a key without a value gets the
    /// default.
    static void Read(const Json& json, Dictionary& dictionary, ReadContext& context) {
        if (json.IsNull()) return;
        if (context.IsStrict()) RefuseUnknownMembers(json);
        // Both arrays are decoded before the table is cleared, so an error in either leaves the
        // old entries in place.
        const auto keys = ReadArray<Key>(json, "keys", "_keys", context);
        auto values = ReadArray<Value>(json, "values", "_values", context);
        if (!keys || !values) return;

        // Evens out the lengths: 3 keys with 1 value gain two default values, while 1 key with 3
        // values drops the last two.
        values->resize(keys->size());
        dictionary.Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if constexpr (std::derived_from<Key, RefBase>) {
                if (!(*keys)[i]) throw FormatError("a key is null");
            }
            dictionary.Set((*keys)[i], std::move((*values)[i]));
        }
    }

    static Json Write(const Dictionary& dictionary) {
        Json json = Json::Members();
        for (const auto& [key, value] : dictionary) {
            // Key and value are appended in the same step, which keeps them at the same index, as
            // `Read` needs.
            json["keys"].Append(Codec<Key>::Write(key));
            json["values"].Append(Codec<Value>::Write(value));
        }
        return json;
    }

    static void Remap(Dictionary& dictionary, Remapper remapper)
        requires(HoldsReferences<Key> || HoldsReferences<Value>)
    {
        // Remapping can change a key's hash and equality, so the table is rebuilt from a copy
        // instead of being edited in place. The order is kept, and if two keys become equal the
        // later value wins.
        std::vector<std::pair<Key, Value>> entries(dictionary.begin(), dictionary.end());
        dictionary.Clear();
        for (auto& [key, value] : entries) {
            // Only the side that holds references is remapped; the other goes back unchanged.
            if constexpr (HoldsReferences<Key>) Codec<Key>::Remap(key, remapper);
            if constexpr (HoldsReferences<Value>) Codec<Value>::Remap(value, remapper);
            dictionary.Set(key, std::move(value));
        }
    }

private:
    // Called only for strict reading. The underscored names are accepted too, since `ReadArray`
    // falls back on them.
    static void RefuseUnknownMembers(const Json& json) {
        for (const auto& [name, value] : json.AsObject()) {
            if (name != "keys" && name != "values" && name != "_keys" && name != "_values") {
                throw FormatError("expected \"keys\" and \"values\", not \"" + name + '"');
            }
        }
    }

    template <class T>
    static std::optional<std::vector<T>> ReadArray(const Json& json, std::string_view name, std::string_view olderName,
                                                   ReadContext& context) {
        for (const std::string_view member : {name, olderName}) {
            const Json* array = json.Find(member);
            // A missing or null member passes the search on to the older name, so a null "keys"
            // beside "_keys": [1] gives [1]. An empty array counts as present: two empty arrays
            // clear the table, whereas no result leaves it alone.
            if (!array || array->IsNull()) continue;
            std::vector<T> items;
            ReadAt(member, [&] { Codec<std::vector<T>>::Read(*array, items, context); });
            return items;
        }
        return std::nullopt;
    }
};
