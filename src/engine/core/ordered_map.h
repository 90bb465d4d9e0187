#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavo {

/// A hash map that is walked in the order of insertion. An entry stays where it is in memory until it is removed.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries) {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) index.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    bool Contains(const K& key) const { return index.contains(key); }

    /// Null when the key is absent.
    const V* Find(const K& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The key" + Quoted(key) + " is not in the map");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    /// Adds a default value when the key is absent.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    /// Adds or replaces; a replaced entry keeps its place.
    V& Set(const K& key, V value) {
        V* old = Find(key);
        if (!old) return Append(key, std::move(value));
        *old = std::move(value);
        return *old;
    }

    /// Throws std::invalid_argument when the key is taken.
    V& Add(const K& key, V value) {
        if (Contains(key)) throw std::invalid_argument("The key" + Quoted(key) + " is already in the map");
        return Append(key, std::move(value));
    }

    /// False, and no change, when the key is taken.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const auto node = index.extract(key);
        if (node) entries.erase(node.mapped());
        return !node.empty();
    }

    /// The test is given the key and the value.
    template <class Test>
    void RemoveIf(Test test) {
        for (auto next = entries.begin(); next != entries.end();) {
            auto& [key, value] = *next++;
            if (test(key, value)) Remove(key);
        }
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    /// Copies, so the map may change while they are walked.
    std::vector<K> Keys() const { return Column<K>(&value_type::first); }
    std::vector<V> Values() const { return Column<V>(&value_type::second); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    V& Append(const K& key, V value) {
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, entry);
        return entry->second;
    }

    template <class T, class Member>
    std::vector<T> Column(Member member) const {
        std::vector<T> column;
        column.reserve(size());
        for (const value_type& entry : entries) column.push_back(entry.*member);
        return column;
    }

    static std::string Quoted([[maybe_unused]] const K& key) {
        if constexpr (std::is_convertible_v<K, std::string_view>) {
            return " \"" + std::string(key) + '"';
        } else {
            return {};
        }
    }

    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash, Equal> index;
};

}  // namespace Tavo
