/*
 * Holds the registered providers in one list, whose order is the order in which RemoteConfig asks
 * them. All hands out a copy, so later registrations do not reach a list that was already taken.
 */
#include "services/remote_config/remote_config_provider.h"

#include <algorithm>
#include <stdexcept>

namespace Tavo::ToolKit::RemoteConfigServiceLocator {
namespace {

std::vector<Ref<IRemoteConfig>>& Clients() {
    static std::vector<Ref<IRemoteConfig>> clients;
    return clients;
}

/// Whether the two must not be registered together.
bool Conflict(Source a, Source b) { return (a | b) == (Source::EngineConfig | Source::EngineRemoteSettings); }

}  // namespace

void Register(const Ref<IRemoteConfig>& client) {
    if (!client) throw std::invalid_argument("client");
    // A conflict is only logged; both providers stay registered.
    if (std::ranges::any_of(Clients(), [&](const auto& other) { return Conflict(client->Source(), other->Source()); }))
        EngineLog::Error("[RemoteConfig]: do not use EngineConfig along with EngineRemoteSettings");
    // A newcomer replaces the provider of the same source but goes to the end: A, B and then a new
    // A gives B, A.
    std::erase_if(Clients(), [&](const auto& other) { return other->Source() == client->Source(); });
    Clients().push_back(client);
}

std::vector<Ref<IRemoteConfig>> All() {
    if (Clients().empty())
        throw std::logic_error(
            "There are no remote config clients. Please, use bootstrap for remote config client to configure it");
    return Clients();
}

}  // namespace Tavo::ToolKit::RemoteConfigServiceLocator
