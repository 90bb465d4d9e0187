#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/engine_log.h"
#include "engine/core/ref.h"

namespace Tavo {

/// A callback without arguments.
using Action = std::function<void()>;

/// Names one subscription, so that it can be ended. The default value names none.
enum class SubscriptionId : std::uint64_t {};

/// Whom a subscription belongs to. With a `Tracked` owner it ends by itself; any other owner must unsubscribe.
class Subscriber {
public:
    Subscriber() = default;

    template <class T>
    Subscriber(const T* owner) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            tracked = static_cast<const Tracked*>(owner);
            address = static_cast<const Tracked*>(owner);
        } else {
            address = owner;
        }
    }

    bool IsGone() const { return tracked.IsExpired(); }
    bool operator==(const Subscriber& other) const { return address == other.address; }

private:
    Watch tracked;
    const void* address = nullptr;
};

namespace Detail {

/// The handlers of an event, whatever their signature. The list is replaced, never changed, so a call in progress
/// keeps its snapshot for free.
class HandlerList {
public:
    /// Ends one subscription.
    void Unsubscribe(SubscriptionId id);
    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Subscriber& owner);
    void Clear() { entries.reset(); }
    bool HasSubscribers() const;

protected:
    struct Entry {
        SubscriptionId id;
        Subscriber owner;
        std::shared_ptr<const void> handler;
    };

    SubscriptionId Add(const Subscriber& owner, std::shared_ptr<const void> handler);
    void ForEach(FunctionRef<void(const void* handler)> call) const;

private:
    void RemoveIf(FunctionRef<bool(const Entry&)> unwanted);

    std::shared_ptr<const std::vector<Entry>> entries;
};

}  // namespace Detail

/// A list of handlers, called in the order of subscription. A call works on a snapshot, so handlers may subscribe,
/// leave, or destroy the event itself.
template <class... Args>
class Event : public Detail::HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) { return Subscribe(Subscriber(), std::move(handler)); }

    SubscriptionId Subscribe(const Subscriber& owner, Handler handler) {
        return handler ? Add(owner, std::make_shared<const Handler>(std::move(handler))) : SubscriptionId();
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(T* owner, Method method) {
        return Subscribe(Subscriber(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Raises the event. An exception from a handler skips the later ones and reaches the caller.
    void operator()(Args... args) const {
        ForEach([&](const void* handler) { (*static_cast<const Handler*>(handler))(args...); });
    }

    /// Raises the event. An exception from a handler is logged, and the later ones still run.
    void RaiseGuarded(Args... args) const {
        ForEach([&](const void* handler) { Guarded([&] { (*static_cast<const Handler*>(handler))(args...); }); });
    }
};

}  // namespace Tavo
