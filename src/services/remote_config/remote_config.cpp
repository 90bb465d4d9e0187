/*
 * Keeps the list of started providers and passes each read along it until one has the value.
 * Initialize takes the list from the locator, subscribes FinishInitialization to every provider
 * and starts its fetch; as they finish, CheckInitialization decides when the whole is ready. The
 * public getters are thin overloads over Value. The address of `clients` also serves as the
 * subscriber's identity, so Subscribe and Unsubscribe must use the same one.
 */
#include "services/remote_config/remote_config.h"

#include <unistd.h>

#include "services/logging/log.h"

namespace Tavo::ToolKit::RemoteConfig {
namespace {

/// The started providers; empty until `Initialize`.
std::vector<Ref<IRemoteConfig>> clients;
// Nothing sets this back, so a second Initialize does not raise Initialized again.
bool isInitialized = false;

const ILog& Log() {
    static const ILog& log = LogFactory::Create("Tavo.ToolKit.Preferences.Remote.RemoteConfig", "TK/Remote");
    return log;
}

std::string TypeNameOf(const IRemoteConfig& provider) { return FullTypeName(typeid(provider)); }

// Walks the providers in order: a pending one postpones the decision, a broken one is passed over,
// and the first successful one settles it. So Broken, Initialized is ready at once, while
// Undefine, Initialized waits for the first. When all are Broken an error is logged, but
// initialization still counts as finished and listeners are told.
void CheckInitialization() {
    if (isInitialized) return;
    bool allBroken = true;
    for (const auto& client : clients) {
        if (client->ProviderState() == ProviderState::Undefine) return;
        if (client->ProviderState() != ProviderState::Initialized) continue;
        Log().Debug("Finish initializing RemoteConfig by provider {0} thread {1}", TypeNameOf(*client), gettid());
        allBroken = false;
        break;
    }
    if (allBroken) Log().Error("All registered IRemoteConfig clients is Broken");
    // Set before the event, so that handlers see IsInitialized answer true and a nested check
    // returns at once.
    isInitialized = true;
    Initialized.SafeInvoke(Log());
}

void FinishInitialization(IRemoteConfig& configProvider) {
    Log().Debug("Finish initializing of {0} provider of state {1}", TypeNameOf(configProvider),
                configProvider.ProviderState());
    configProvider.Updated.Unsubscribe(&clients);
    // This runs before ClientInitialized, so when this provider settles the matter, Initialized is
    // raised first.
    CheckInitialization();
    ClientInitialized.SafeInvoke(Log(), configProvider.Source());
}

bool HasClients() {
    if (clients.empty())
        Log().Warning(
            "You must call RemoteConfigBootstrap.Configure before using RemoteConfig. Default value will be returned.");
    return !clients.empty();
}

template <class T, class Getter>
T Value(Getter getter, const AnalyticsKey& key, Source& source, const T& defaultValue, bool cache, Source target) {
    // Cleared first, so that each path which falls back to the default reports NoSource.
    source = Source::NoSource;
    if (!HasClients()) return defaultValue;
    for (const auto& client : clients) {
        // The target is compared as a whole and should name one source: EngineConfig |
        // FirebaseRemoteConfig is 6, which equals neither 2 nor 4.
        if (target != Source::NoSource && client->Source() != target) continue;
        if (client->ProviderState() != ProviderState::Initialized) continue;
        if (const RemoteValue<T> answer = std::invoke(getter, *client, key, defaultValue, cache); answer.available) {
            source = client->Source();
            return answer.value;
        }
    }
    return defaultValue;
}

}  // namespace

void Initialize() {
    // All throws when nothing is registered, and the previous list then stays in place.
    clients = RemoteConfigServiceLocator::All();
    // The loop runs over a copy, because Update may complete at once and run handlers, and one
    // that calls Initialize would replace `clients` under the loop.
    for (const auto& client : std::vector(clients)) {
        client->Updated.Unsubscribe(&clients);  // A second start must not announce a provider twice.
        client->Updated.Subscribe(&clients, FinishInitialization);
        client->Update();
    }
}

bool IsStarted() { return !clients.empty(); }

bool IsInitialized() { return isInitialized; }

bool GetBool(const AnalyticsKey& key, Source& source, bool defaultValue, bool cache, Source targetSource) {
    return Value(&IRemoteConfig::GetBool, key, source, defaultValue, cache, targetSource);
}

bool GetBool(const AnalyticsKey& key, bool defaultValue, bool cache, Source targetSource) {
    Source source{};
    return GetBool(key, source, defaultValue, cache, targetSource);
}

int GetInteger(const AnalyticsKey& key, Source& source, int defaultValue, bool cache, Source targetSource) {
    return Value(&IRemoteConfig::GetInteger, key, source, defaultValue, cache, targetSource);
}

int GetInteger(const AnalyticsKey& key, int defaultValue, bool cache, Source targetSource) {
    Source source{};
    return GetInteger(key, source, defaultValue, cache, targetSource);
}

float GetFloat(const AnalyticsKey& key, Source& source, float defaultValue, bool cache, Source targetSource) {
    return Value(&IRemoteConfig::GetFloat, key, source, defaultValue, cache, targetSource);
}

float GetFloat(const AnalyticsKey& key, float defaultValue, bool cache, Source targetSource) {
    Source source{};
    return GetFloat(key, source, defaultValue, cache, targetSource);
}

std::string GetString(const AnalyticsKey& key, Source& source, const std::string& defaultValue, bool cache,
                      Source targetSource) {
    return Value(&IRemoteConfig::GetString, key, source, defaultValue, cache, targetSource);
}

std::string GetString(const AnalyticsKey& key, const std::string& defaultValue, bool cache, Source targetSource) {
    Source source{};
    return GetString(key, source, defaultValue, cache, targetSource);
}

std::optional<std::vector<std::string>> GetKeys(Source source) {
    if (!HasClients()) return std::nullopt;
    for (const auto& client : clients) {
        // Unlike Value, this does not look at the provider's state, so one whose fetch is pending
        // or broken is asked too.
        if (client->Source() != source) continue;
        auto keys = client->GetKeys();
        Log().Debug("GetKeys    {0}   sourceClient.GetKeys() {1}", source, keys.size());
        return keys;
    }
    Log().Error("You must call RemoteConfigBootstrap.Configure for {0} client before using {1} ", source,
                "RemoteConfig");
    return std::nullopt;
}

bool IsClientAvailableBy(Source clientSource) {
    // Any shared bit matches, and the first match alone decides: for 6, a pending EngineConfig
    // ahead of a finished FirebaseRemoteConfig gives false. NoSource shares no bit with any
    // provider and gives false.
    for (const auto& client : clients)
        if (int(client->Source()) & int(clientSource)) return client->IsInitialized();
    return false;
}

}  // namespace Tavo::ToolKit::RemoteConfig
