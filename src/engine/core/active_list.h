#pragma once

#include <cstddef>
#include <vector>

namespace Tavo {

/// An item's place in one `ActiveList`.
class ListSlot {
public:
    bool IsListed() const { return index != Unlisted; }

private:
    template <class T>
    friend class ActiveList;

    static constexpr size_t Unlisted = static_cast<size_t>(-1);
    size_t index = Unlisted;
};

/// What a system steps each frame, in the order of joining. Joining and leaving take constant time and are allowed
/// during a walk. An item keeps a `ListSlot` for the list, and must leave before its memory goes.
template <class T>
class ActiveList {
public:
    void Add(T& item, ListSlot& slot) {
        if (slot.IsListed()) return;
        slot.index = entries.size();
        entries.push_back({&item, &slot});
    }

    void Remove(ListSlot& slot) {
        if (!slot.IsListed()) return;
        entries[slot.index] = {};
        slot.index = ListSlot::Unlisted;
        hasGaps = true;
    }

    /// Visits the items that were listed when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (hasGaps && walks == 0) CloseGaps();
        const Walk walk(walks);
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* item = entries[i].item) visit(*item);
        }
    }

private:
    struct Entry {
        T* item = nullptr;
        ListSlot* slot = nullptr;
    };

    struct Walk {
        explicit Walk(int& walks) : depth(++walks) {}
        ~Walk() { --depth; }
        int& depth;
    };

    void CloseGaps() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
        for (size_t i = 0; i < entries.size(); ++i) entries[i].slot->index = i;
        hasGaps = false;
    }

    std::vector<Entry> entries;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace Tavo
