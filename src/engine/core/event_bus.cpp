/*
 * Maps names to event channels, each stored with the signature its listeners take. Every access
 * passes through Lookup, except Open, which creates or replaces an entry.
 */
#include "engine/core/event_bus.h"

#include <map>

namespace Tavo::EventBus {
namespace {

struct Named {
    const std::type_info* signature;
    Detail::Channel channel;
};

std::map<std::string, Named, std::less<>> channels;

const Named* Lookup(std::string_view name) {
    const auto found = channels.find(name);
    // A channel without live subscribers counts as absent, so its name can be opened again with
    // another signature.
    return found != channels.end() && found->second.channel->HasSubscribers() ? &found->second : nullptr;
}

}  // namespace

Detail::Channel Detail::Find(std::string_view name, const std::type_info& signature) {
    const Named* named = Lookup(name);
    if (!named) return nullptr;
    if (*named->signature != signature) {
        throw std::logic_error("The listeners of \"" + std::string(name) + "\" take other values");
    }
    // The shared copy keeps the channel alive during a broadcast, even if a handler causes the
    // name to be reopened.
    return named->channel;
}

void Detail::Open(std::string_view name, const std::type_info& signature, Channel channel) {
    channels[std::string(name)] = {&signature, std::move(channel)};
}

void Unsubscribe(std::string_view name, const Subscriber& owner) {
    if (const Named* named = Lookup(name)) named->channel->Unsubscribe(owner);
}

void Unsubscribe(std::string_view name, SubscriptionId id) {
    if (const Named* named = Lookup(name)) named->channel->Unsubscribe(id);
}

bool HasListener(std::string_view name) { return Lookup(name) != nullptr; }

}  // namespace Tavo::EventBus
