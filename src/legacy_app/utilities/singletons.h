#pragma once

#include <memory>
#include <mutex>

#include "engine/core/engine_log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/search.h"
#include "foundation/text/string_extensions.h"

namespace Tavo::ToolKit::Legacy {

/// Base of a component `T` of which the first is the instance. Without one, a temporary one is made, with a warning.
template <class T>
class LegacySceneSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) instance = FindComponent<T>();
        if (!instance) CreateTemporary();
        return instance;
    }
    static void Release() { instance = nullptr; }

protected:
    /// Runs when the instance is created, and for no other `T`.
    virtual void Init() {}

private:
    void WhenCreated() final {
        if (instance && instance != this) return;
        instance = static_cast<T*>(this);
        Init();
    }
    void WhenQuitting() final { Release(); }

    static void CreateTemporary() {
        const std::string name = ShortTypeName(typeid(T));
        EngineLog::Warning(StringExtensions::WithTime("No instance of " + name + ", a temporary one is created."));
        instance = SceneObject::Create("Temp Instance of " + name)->AddComponent<T>();
        if (!instance) EngineLog::Error(StringExtensions::WithTime("Problem during the creation of " + name));
    }

    static inline Ref<T> instance;
};

/// Base of a plain class `T` with one instance, made at the first request from any thread. Whoever holds a released
/// instance keeps it.
template <class T>
class VnObjectSingleton {
public:
    static std::shared_ptr<T> Instance() {
        const std::lock_guard guard(syncRoot);
        if (!instance) instance = std::make_shared<T>();
        return instance;
    }
    static void Release() {
        const std::lock_guard guard(syncRoot);
        instance.reset();
    }

private:
    static inline std::mutex syncRoot;
    static inline std::shared_ptr<T> instance;
};

}  // namespace Tavo::ToolKit::Legacy
