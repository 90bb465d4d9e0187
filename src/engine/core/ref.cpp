/*
 * Ends targets and anchors: the last holder deletes an owned target, and an anchor goes once its
 * target, holders and watchers are gone.
 */
#include "engine/core/ref.h"

namespace Tavo {

void Detail::Anchor::LastHolderLeft() {
    if (std::exchange(ownedByHolders, false)) {
        alive = false;
        // The target's destructor may free this anchor, so nothing may follow.
        delete target;
    } else {
        FreeIfUnused();
    }
}

void Detail::Anchor::FreeIfUnused() {
    if (!target && holders == 0 && watchers == 0) delete this;
}

Tracked::~Tracked() {
    anchor->alive = false;
    anchor->target = nullptr;
    anchor->FreeIfUnused();
}

bool Tracked::Expire() {
    anchor->alive = false;
    return std::exchange(anchor->ownedByHolders, false);
}

void RefBase::ThrowMissing() const {
    throw MissingObject(anchor ? "The object has been destroyed" : "The reference is not set");
}

}  // namespace Tavo
