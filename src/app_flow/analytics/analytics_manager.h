#pragma once

#include <concepts>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ref.h"

namespace Tavo::Plimsy {

/// Marks a composer: what a screen reports its events to. No event ever leaves the app.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
};

/// Hands each screen its composer.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Everyone gets the same instance; unset for a type that is not registered.
    template <std::derived_from<IGameAnalytics> T>
    Ref<T> GetGameAnalytics() const {
        return Find(typeid(T)).template As<T>();
    }

protected:
    virtual Ref<IGameAnalytics> Find(const std::type_info& type) const = 0;
};

/// Keeps one composer of each type. The screens bring their own, so whoever knows all screens registers them.
class AnalyticsManager : public IAnalyticsManager {
public:
    /// A type that is registered again gets a new instance.
    template <std::derived_from<IGameAnalytics>... T>
    void Register() {
        ((analyticsModelsByType[typeid(T)] = New<T>()), ...);
    }

private:
    Ref<IGameAnalytics> Find(const std::type_info& type) const override {
        const auto found = analyticsModelsByType.find(type);
        return found != analyticsModelsByType.end() ? found->second : nullptr;
    }

    std::unordered_map<std::type_index, Ref<IGameAnalytics>> analyticsModelsByType;
};

}  // namespace Tavo::Plimsy
