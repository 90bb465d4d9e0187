/*
 * Serves texts from a map in place of a remote configuration service. Register hands the object to
 * the service locator, and it stays uninitialized until Update is called, which finishes at once
 * and raises Updated. Lookups read the map at the moment of the call and do not look at the state.
 */
#pragma once

#include <map>
#include <string>

#include "services/remote_config/remote_config.h"
#include "services/remote_config/remote_config_provider.h"

namespace Tavo::Testing {

/// A remote configuration that holds texts, and arrives as soon as it is started. For the services floor and above.
class RemoteTexts : public ToolKit::IRemoteConfig {
public:
    using Key = ToolKit::AnalyticsKey;
    template <class T>
    using Value = ToolKit::RemoteValue<T>;

    /// Makes one the provider, without starting it.
    static Ref<RemoteTexts> Register() {
        const auto provider = New<RemoteTexts>();
        ToolKit::RemoteConfigServiceLocator::Register(provider);
        return provider;
    }

    // Replaces a text already held under the key. It does not raise Updated, so listeners learn of
    // a later change only through another Update.
    void Set(const Key& key, std::string text) { texts[key.ToString()] = std::move(text); }

    bool IsInitialized() const override { return state == ToolKit::ProviderState::Initialized; }
    ToolKit::ProviderState ProviderState() const override { return state; }
    ToolKit::Source Source() const override { return ToolKit::Source::FirebaseRemoteConfig; }
    // The state changes before the event is raised, so a listener that asks IsInitialized already
    // gets true.
    void Update() override {
        state = ToolKit::ProviderState::Initialized;
        Updated(*this);
    }

    Value<std::string> GetString(const Key& key, const std::string& fallback, bool) override {
        const auto found = texts.find(key.ToString());
        return found != texts.end() ? Value<std::string>{found->second, true} : Value<std::string>{fallback};
    }
    // Only texts are held: numbers and flags give the fallback even when a text is set under the
    // same key.
    Value<int> GetInteger(const Key&, int fallback, bool) override { return {fallback}; }
    Value<float> GetFloat(const Key&, float fallback, bool) override { return {fallback}; }
    Value<bool> GetBool(const Key&, bool fallback, bool) override { return {fallback}; }
    std::vector<std::string> GetKeys() override { return {}; }

private:
    std::map<std::string, std::string> texts;
    ToolKit::ProviderState state = ToolKit::ProviderState::Undefine;
};

}  // namespace Tavo::Testing
