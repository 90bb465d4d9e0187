/*
 * Keeps an event's handlers in an immutable shared list. Adding or removing builds a new list and
 * swaps the pointer, so a running ForEach continues on the one it started with. Entries of expired
 * owners are skipped when calling and dropped at the next Add.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Tavo::Detail {

SubscriptionId HandlerList::Add(const Subscriber& owner, std::shared_ptr<const void> handler) {
    // One counter serves all lists. It starts at 1, so the default id 0 matches no entry.
    static std::uint64_t lastId = 0;
    auto next = entries ? *entries : std::vector<Entry>();
    std::erase_if(next, [](const Entry& entry) { return entry.owner.IsGone(); });
    const auto id = static_cast<SubscriptionId>(++lastId);
    next.push_back({id, owner, std::move(handler)});
    entries = std::make_shared<const std::vector<Entry>>(std::move(next));
    return id;
}

void HandlerList::Unsubscribe(SubscriptionId id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
}

void HandlerList::Unsubscribe(const Subscriber& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
}

void HandlerList::RemoveIf(FunctionRef<bool(const Entry&)> unwanted) {
    // Dropping a handler may run destructors that come back here, so the old list goes last.
    const auto old = entries;
    // Without a match the current list stays, sparing a copy.
    if (!old || std::ranges::none_of(*old, unwanted)) return;
    auto next = *old;
    std::erase_if(next, unwanted);
    entries = std::make_shared<const std::vector<Entry>>(std::move(next));
}

bool HandlerList::HasSubscribers() const {
    return entries && std::ranges::any_of(*entries, [](const Entry& entry) { return !entry.owner.IsGone(); });
}

void HandlerList::ForEach(FunctionRef<void(const void*)> call) const {
    const auto snapshot = entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
        // Checked just before each call, because an earlier handler may have destroyed this owner.
        if (!entry.owner.IsGone()) call(entry.handler.get());
    }
}

}  // namespace Tavo::Detail
