#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "drawing/runtime/pool_base.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Tavo::ToolKit {

/// False for an object that is gone, or will be by the end of the frame.
template <class T>
bool IsReusable(const Ref<T>& object) {
    if constexpr (std::derived_from<T, Object>) return object && !object->IsBeingDestroyed();
    return static_cast<bool>(object);
}

/// Keeps released objects for reuse, the longest idle first. What was destroyed behind its back is never handed out.
template <class T>
class Pool final : public PoolBase {
public:
    /// Does everything for a pool that depends on the pooled type.
    class Gate {
    public:
        virtual ~Gate() = default;

        virtual Ref<T> Create(const std::any& args) = 0;
        /// Readies an object for use. One that does not fit `args` gives nothing or, with `force`, a replacement.
        virtual Ref<T> Show(const Ref<T>& object, const std::any& args, bool force) = 0;
        virtual void Destroy(const Ref<T>& /*object*/) {}
        virtual void Hide(const Ref<T>& /*object*/) {}
    };

    Pool(std::unique_ptr<Gate> gate, const PoolOptions& options) : gate(std::move(gate)) {
        name = FullTypeName(typeid(T));
        SetFastSearch(options.fast);
        Configure(options);
    }

    Ref<T> Take() {
        const auto lock = PrepareToTake();
        if (inactive.empty()) Preallocate(1);
        Ref<T> object = Activate(inactive.begin());
        gate->Show(object, {}, false);
        return object;
    }

    /// Prefers an idle object that fits `args`, and otherwise has the longest idle one refitted.
    Ref<T> Take(const std::any& args) {
        const auto lock = PrepareToTake();
        if (inactive.empty()) {
            Ref<T> object = Activate(inactive.insert(inactive.end(), gate->Create(args)));
            gate->Show(object, args, true);
            return object;
        }
        auto node =
            std::ranges::find_if(inactive, [&](const Ref<T>& idle) { return bool(gate->Show(idle, args, false)); });
        if (node == inactive.end()) {
            node = inactive.begin();
            *node = gate->Show(*node, args, true);
        }
        return Activate(node);
    }

    /// Answers nothing, for the caller to overwrite its reference with, unless the object is not this pool's.
    Ref<T> Release(const Ref<T>& object) {
        const Lock lock(mutex);
        const Node node = FindActive(object);
        if (node == active.end()) return object ? object : nullptr;
        EnsureManager();
        if (!IsReusable(object) || (!(Decay() > 0) && Count() > capacity)) {
            Discard(active, node);
        } else {
            gate->Hide(object);
            if (activeMap) activeMap->erase(object);
            inactive.splice(inactive.end(), active, node);
        }
        return nullptr;
    }

    /// The objects in use, the oldest first.
    std::vector<Ref<T>> Taken() const {
        const Lock lock(mutex);
        return {active.begin(), active.end()};
    }

    void Preallocate(int count) {
        const Lock lock(mutex);
        for (int i = 0; i < count; ++i) inactive.push_back(gate->Create({}));
    }

    int Capacity() const override {
        const Lock lock(mutex);
        return capacity;
    }

    void SetCapacity(int value) override {
        const Lock lock(mutex);
        capacity = std::abs(std::max(value, -std::numeric_limits<int>::max()));
        const int missing = capacity - Count();
        if (missing > 0 && value > 0) Preallocate(missing);
        if (missing < 0 && Decay() <= 0) Clear(-missing, 0);
    }

    void Clear(int inactiveCount, int activeCount) override {
        const Lock lock(mutex);
        for (int done = 0; !inactive.empty() && done != inactiveCount; ++done)
            Discard(inactive, std::prev(inactive.end()));
        while (activeCount < 0 && !active.empty()) Discard(active, std::prev(active.end()));
    }

    int Count() const override {
        const Lock lock(mutex);
        return static_cast<int>(active.size() + inactive.size());
    }

    int CountActive() const override {
        const Lock lock(mutex);
        return static_cast<int>(active.size());
    }

    /// Whether `Release` finds its object through a map, rather than by walking back from the newest.
    bool FastSearch() const {
        const Lock lock(mutex);
        return activeMap.has_value();
    }

    void SetFastSearch(bool value) {
        const Lock lock(mutex);
        activeMap.reset();
        if (!value) return;
        activeMap.emplace();
        for (Node node = active.begin(); node != active.end(); ++node) activeMap->emplace(*node, node);
    }

    std::unique_ptr<Gate> gate;

private:
    using List = std::list<Ref<T>>;
    using Node = typename List::iterator;
    using Lock = std::unique_lock<std::recursive_mutex>;

    Lock PrepareToTake() {
        EnsureManager();
        Lock lock(mutex);
        inactive.remove_if([](const Ref<T>& idle) { return !IsReusable(idle); });
        return lock;
    }

    Ref<T> Activate(Node node) {
        active.splice(active.end(), inactive, node);
        if (activeMap) activeMap->emplace(*node, node);
        return *node;
    }

    Node FindActive(const Ref<T>& object) {
        if (activeMap) {
            const auto found = activeMap->find(object);
            return found == activeMap->end() ? active.end() : found->second;
        }
        const auto found = std::find(active.rbegin(), active.rend(), object);
        return found == active.rend() ? active.end() : std::prev(found.base());
    }

    /// The object leaves the list first, since destroying it may run code that uses the pool.
    void Discard(List& list, Node node) {
        const Ref<T> object = *node;
        list.erase(node);
        if (activeMap) activeMap->erase(object);
        if (object) gate->Destroy(object);
    }

    mutable std::recursive_mutex mutex;
    List active;
    List inactive;
    std::optional<std::unordered_map<Ref<T>, Node>> activeMap;
    int capacity = 0;
};

}  // namespace Tavo::ToolKit
