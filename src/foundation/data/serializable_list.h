/*
 * Wraps a vector as a list with int positions and a JSON form. The items sit in a private record,
 * which is what the JSON methods write and read, so a load replaces them as a whole. Insertion and
 * removal by position share one range check, while the subscripts rely on the vector's own.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/type.h"

namespace Tavo::ToolKit {

/// A list that writes and reads itself as `{"List":[...]}`. A bad index throws std::out_of_range.
template <class T>
class SerializableList {
public:
    SerializableList() = default;
    explicit SerializableList(std::vector<T> items) : content{std::move(items)} {}

    // The name is qualified because the plain one would find this method instead of the free
    // function.
    std::string ToJson() const { return Tavo::ToJson(content).Print(); }

    /// Throws FormatError for a bad text. That, and "null", leave the list as it is.
    void FromJson(std::string_view json) {
        // The new content is complete before it is assigned, so an exception from either step
        // comes before the list changes.
        if (const Json parsed = Json::Parse(json); !parsed.IsNull()) content = Tavo::FromJson<InternalList>(parsed);
    }

    int Count() const { return static_cast<int>(content.List.size()); }
    bool IsReadOnly() const { return false; }
    // A negative index converts to a huge unsigned one, which at() rejects like any other beyond
    // the end.
    decltype(auto) operator[](int index) const { return content.List.at(index); }
    decltype(auto) operator[](int index) { return content.List.at(index); }

    /// -1 when no item is equal.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(content.List, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { content.List.push_back(std::move(item)); }
    // With three items, positions 0 to 3 are accepted and 3 appends; RemoveAt accepts only 0 to 2.
    void Insert(int index, T item) { content.List.insert(Place(index, Count() + 1), std::move(item)); }
    void RemoveAt(int index) { content.List.erase(Place(index, Count())); }
    void Clear() { content.List.clear(); }

    // Removes the first equal item only. The argument may refer to an item of this list, as it is
    // not read after the removal.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void CopyTo(std::span<T> array, int index) const {
        // Compares the room left after the index: an array of 5 with index 3 has room for 2, so a
        // list of 3 throws before anything is copied.
        if (index < 0 || std::ssize(array) - index < Count())
            throw std::invalid_argument("The destination is too short");
        std::ranges::copy(content.List, array.begin() + index);
    }

    auto begin() const { return content.List.begin(); }
    auto end() const { return content.List.end(); }

private:
    struct InternalList {
        static void Describe(Type<InternalList>& type) { type.Field("List", &InternalList::List); }

        std::vector<T> List;
    };

    auto Place(int index, int limit) const {
        if (index < 0 || index >= limit) throw std::out_of_range("Index is out of range");
        return begin() + index;
    }

    InternalList content;
};

}  // namespace Tavo::ToolKit
