/*
 * Keeps the process-wide lists of pools and connects them with the manager of the current scene.
 * Pools register themselves on construction, with or without a manager, and a new manager applies
 * its hints to those already listed. Each frame it passes the elapsed time to the decaying pools,
 * and on its destruction it empties those that ask for it.
 */
#include "drawing/runtime/pool_manager.h"

#include <algorithm>
#include <cmath>

#include "drawing/runtime/pool_base.h"
#include "engine/math/scalar.h"

namespace Tavo::ToolKit {
namespace {

using PoolList = std::vector<PoolBase*>;

/// Every pool leaves both lists in its destructor.
struct Registry {
    PoolList pools;
    PoolList decayingPools;
};

// First used inside a pool's constructor, so the registry is complete before that pool is and
// outlives even pools with static storage.
Registry& Registered() {
    static Registry registry;
    return registry;
}

bool Contains(const PoolList& list, const PoolBase* pool) { return std::ranges::find(list, pool) != list.end(); }

void AddOnce(PoolList& list, PoolBase& pool) {
    if (!Contains(list, &pool)) list.push_back(&pool);
}

/// A pool's gate may run any code, so pools may come and go during the walk.
void ForEachPool(const PoolList& list, FunctionRef<void(PoolBase&)> visit) {
    // The copy keeps the iteration valid when the list changes, and the check against the live
    // list skips a pool destroyed by an earlier visit.
    for (PoolBase* pool : PoolList(list)) {
        if (Contains(list, pool)) visit(*pool);
    }
}

}  // namespace

void PoolManager::Describe(Type<PoolManager>& type) { type.Field("Hints", &PoolManager::Hints); }

void PoolManager::Register(PoolBase& pool) {
    // The pool is not listed yet, so a manager created by this very call has not given it its
    // hint.
    if (const Ref<PoolManager> manager = Instance()) manager->ApplyHint(pool);
    AddOnce(Registered().pools, pool);
}

void PoolManager::RegisterDecay(PoolBase& pool) {
    // Other decays need no work per frame: Release destroys the surplus at once, or it stays for
    // good.
    if (pool.Decay() > SmallestFloat && std::isfinite(pool.Decay())) {
        pool.decayingMaximum = 1;
        AddOnce(Registered().decayingPools, pool);
    } else {
        std::erase(Registered().decayingPools, &pool);
    }
}

void PoolManager::Unregister(PoolBase& pool) {
    std::erase(Registered().pools, &pool);
    std::erase(Registered().decayingPools, &pool);
}

std::vector<PoolBase*> PoolManager::FindPools(std::string_view name) {
    PoolList found = Registered().pools;
    std::erase_if(found, [name](const PoolBase* pool) { return pool->name != name; });
    return found;
}

void PoolManager::ApplyHint(PoolBase& pool) { ApplyHint(pool, GetHint(pool.name)); }

void PoolManager::ApplyHint(PoolBase& pool, const PoolHint& hint) {
    // Decay goes first because SetCapacity trims at once when the decay is 0 or less. For ten idle
    // objects, decay 0 and a hint of decay 2 and capacity 4, the reverse order would destroy six
    // immediately.
    if (hint.Decay) pool.SetDecay(*hint.Decay);
    if (hint.Capacity) pool.SetCapacity(*hint.Capacity);
    if (hint.Clear) pool.autoClear = *hint.Clear;
}

void PoolManager::AddHint(std::string_view line) {
    const std::optional<std::string> name = ParsedHints().ParseHint(line);
    if (!name) return;
    for (PoolBase* pool : FindPools(*name)) ApplyHint(*pool);
}

void PoolManager::WhenCreated() {
    SceneSingleton::WhenCreated();
    ForEachPool(Registered().pools, [this](PoolBase& pool) { ApplyHint(pool); });
}

void PoolManager::EachFrame() {
    ForEachPool(Registered().decayingPools, [](PoolBase& pool) { pool.DecaySurplus(Time::Delta()); });
}

void PoolManager::WhenDestroyed() {
    ForEachPool(Registered().pools, [](PoolBase& pool) {
        if (pool.autoClear || pool.autoUnregister) pool.Clear(PoolBase::All, PoolBase::All);
        if (pool.autoUnregister) Unregister(pool);
    });
}

PoolHints& PoolManager::ParsedHints() {
    // Hints is read once, on first need; later changes to it have no effect, and AddHint extends
    // only the parsed form.
    if (!parsedHints) {
        parsedHints.emplace();
        for (const std::string& line : Hints) parsedHints->ParseHint(line);
    }
    return *parsedHints;
}

}  // namespace Tavo::ToolKit
