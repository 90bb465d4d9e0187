#pragma once

#include <optional>
#include <vector>

#include "engine/inject/container.h"
#include "services/keys/analytics_key.h"

namespace Tavo::ToolKit {

/// Answers values by key. They travel as JSON, so that any stored type can be read.
class IConfigurationValues {
public:
    virtual ~IConfigurationValues() = default;

    virtual bool HasValue(const AnalyticsKey& key) const = 0;
    virtual Json GetJson(const AnalyticsKey& key) const = 0;

    template <class T>
    T GetValue(const AnalyticsKey& key) const {
        return FromJson<T>(GetJson(key));
    }
};

/// One origin of configuration values.
class IConfigurationProvider : public IConfigurationValues {};

/// All origins together.
class IConfigurationSource : public IConfigurationValues {};

/// Answers from the first provider that has the key, and throws when none has.
class ConfigurationSource : public IConfigurationSource {
public:
    explicit ConfigurationSource(std::vector<Ref<IConfigurationProvider>> providers)
        : providers(std::move(providers)) {}

    bool HasValue(const AnalyticsKey& key) const override { return ProviderOf(key) != nullptr; }
    Json GetJson(const AnalyticsKey& key) const override;

private:
    const IConfigurationProvider* ProviderOf(const AnalyticsKey& key) const;

    std::vector<Ref<IConfigurationProvider>> providers;
};

/// One configured value, for injection.
template <class T>
class IOptions {
public:
    virtual ~IOptions() = default;
    virtual T Value() const = 0;
};

/// Reads its key anew each time. Without a default, a key that nobody has throws.
template <class T>
class Options : public IOptions<T> {
public:
    Options(Ref<IConfigurationSource> source, AnalyticsKey key, std::optional<T> defaultValue = {})
        : configurationSource(std::move(source)), analyticsKey(std::move(key)), defaultValue(std::move(defaultValue)) {}

    T Value() const override {
        if (defaultValue && !configurationSource->HasValue(analyticsKey)) return *defaultValue;
        return configurationSource->template GetValue<T>(analyticsKey);
    }

private:
    Ref<IConfigurationSource> configurationSource;
    AnalyticsKey analyticsKey;
    std::optional<T> defaultValue;
};

namespace InjectExtensions {

/// Over all providers that the container has.
void BindConfigurationSource(Container& container);

/// Binds `IOptions<T>`.
template <class T>
void Configure(Container& container, AnalyticsKey key, std::optional<T> defaultValue = {}) {
    container.Bind<IOptions<T>>().FromFactory([key, defaultValue](Container& from) {
        return New<Options<T>>(from.Resolve<IConfigurationSource>(), key, defaultValue);
    });
}

}  // namespace InjectExtensions
}  // namespace Tavo::ToolKit
