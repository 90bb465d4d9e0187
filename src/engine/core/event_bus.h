#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/event.h"

/// Events found by name, for senders and listeners that do not know each other. All listeners of a name take the same
/// value types; a mismatch throws `std::logic_error`. Texts travel as `std::string`.
namespace Tavo::EventBus {

namespace Detail {

using Channel = std::shared_ptr<Tavo::Detail::HandlerList>;

/// The channel of that name when it has listeners, else null. Throws when they have another signature.
Channel Find(std::string_view name, const std::type_info& signature);
void Open(std::string_view name, const std::type_info& signature, Channel channel);

template <class T>
using Carried = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

}  // namespace Detail

/// `EventBus::Subscribe<int>("name", this, [this](int value) {...})`; the handler may also be a method of the owner.
template <class... Values, class Owner, class Handler>
SubscriptionId Subscribe(std::string_view name, Owner owner, Handler handler) {
    using Typed = Event<const Values&...>;
    Detail::Channel channel = Detail::Find(name, typeid(Typed));
    if (!channel) Detail::Open(name, typeid(Typed), channel = std::make_shared<Typed>());
    return static_cast<Typed&>(*channel).Subscribe(owner, std::move(handler));
}

template <class... Values, class Handler>
SubscriptionId Subscribe(std::string_view name, Handler handler) {
    return Subscribe<Values...>(name, Subscriber(), std::move(handler));
}

void Unsubscribe(std::string_view name, const Subscriber& owner);
void Unsubscribe(std::string_view name, SubscriptionId id);
bool HasListener(std::string_view name);

/// Calls the listeners of `name`; having none is no error.
template <class... Values>
void Broadcast(std::string_view name, const Values&... values) {
    using Typed = Event<const Detail::Carried<Values>&...>;
    if (const Detail::Channel channel = Detail::Find(name, typeid(Typed))) {
        static_cast<const Typed&>(*channel)(Detail::Carried<Values>(values)...);
    }
}

}  // namespace Tavo::EventBus
