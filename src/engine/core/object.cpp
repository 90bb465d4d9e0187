/*
 * Takes objects from a request for destruction to freed memory in separate stages. Destroy puts an
 * object in the pending or the delayed list, DestroyPending tears down what is due, and EndShared
 * moves expired objects to the buried list, which FreeBuried empties.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/core/type_info.h"

namespace Tavo {
namespace {

struct DelayedDestruction {
    Ref<Object> object;
    double due;
};

std::vector<Ref<Object>> pending;
std::vector<DelayedDestruction> delayed;
std::vector<std::unique_ptr<Tracked>> buried;
int lastInstanceId = 0;

}  // namespace

Object::Object() : instanceId(++lastInstanceId) {}

const TypeInfo& Object::GetType() const {
    // Cached at the first call, so asking from a base class constructor would fix the base's type
    // for good.
    if (!type) type = &Types::Entry(typeid(*this));
    return *type;
}

void Object::TearDown() { Lifetime::EndShared(*this); }

void Destroy(const Ref<Object>& object, float delay) {
    if (!object || object->doomed) return;
    if (delay > 0) {
        delayed.push_back({object, Time::PreciseNow() + delay});
    } else {
        object->doomed = true;
        pending.push_back(object);
    }
}

void DestroyImmediately(const Ref<Object>& object) {
    // A copy, since the caller's reference may be reassigned by a callback.
    if (const Ref<Object> held = object) {
        held->doomed = true;
        held->TearDown();
    }
}

void Lifetime::DestroyPending() {
    std::erase_if(delayed, [](const DelayedDestruction& entry) {
        if (entry.object && entry.due > Time::PreciseNow()) return false;
        Destroy(entry.object);
        return true;
    });
    while (!pending.empty()) {
        // TearDown may call Destroy, so the batch is swapped out first; growing the list during
        // the walk would invalidate it.
        for (const Ref<Object>& object : std::exchange(pending, {})) DestroyImmediately(object);
    }
}

void Lifetime::Bury(std::unique_ptr<Tracked> object) { buried.push_back(std::move(object)); }

void Lifetime::EndShared(Tracked& shared) {
    if (shared.Expire()) Bury(std::unique_ptr<Tracked>(&shared));
}

// Loops because a destructor may bury more objects.
void Lifetime::FreeBuried() {
    while (!buried.empty()) std::exchange(buried, {}).clear();
}

void Lifetime::Reset() { delayed.clear(); }

}  // namespace Tavo
