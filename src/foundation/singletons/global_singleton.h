#pragma once

#include <string>
#include <utility>

#include "engine/core/engine_log.h"
#include "engine/core/type_name.h"
#include "engine/scene/search.h"

namespace Tavo::ToolKit {

/// The object, surviving scene loads, under which global services are created on demand.
Ref<Transform> GlobalSingletonHolder();

/// Tells whether the service exists, first activating its object when asked to.
bool RunGlobalSingleton(const Ref<Component>& service, bool forceActivateObject);

/// Base of a global service `T` that is found or created whenever it is asked for. A second one destroys its object.
template <class T>
class GlobalSingletonBehaviour : public Component {
public:
    static Ref<T> Instance() { return instance || destroyed ? instance : Load(); }

    static bool Run(bool forceActivateObject = false) { return RunGlobalSingleton(Instance(), forceActivateObject); }

    /// Destroys the instance, alone or with its object. The next request makes a new one.
    static void Release(bool justComponent = false) {
        if (!instance || destroyed) return;
        Destroy(justComponent ? Ref<Object>(instance) : Ref<Object>(instance->sceneObject()));
    }

    static Ref<T> Load() {
        Ref<T> service = FindComponent<T>();
        if (!service) {
            service = SceneObject::Create("_autoGlobal_" + ShortTypeName(typeid(T)))->template AddComponent<T>();
            service->transform().SetParent(GlobalSingletonHolder());
        }
        static_cast<GlobalSingletonBehaviour&>(*service).WhenCreated();
        return service;
    }

protected:
    // These stand in for WhenCreated and WhenDestroyed, and run for the instance only.
    virtual void DoAwake() {}
    virtual void DoDestroy() {}

private:
    void WhenCreated() final {
        if (std::exchange(awaken, true)) return;
        if (instance && instance != this) return Destroy(sceneObject());
        instance = static_cast<T*>(this);
        DoAwake();
    }

    void WhenDestroyed() final {
        if (destroyed || instance != this) return;
        destroyed = true;
        Guarded([this] { DoDestroy(); });
        instance = nullptr;
        destroyed = false;
    }

    static inline Ref<T> instance;
    static inline bool destroyed = false;
    bool awaken = false;
};

/// Base of a global service `T` that the container creates. The first one registers and survives scene loads.
template <class T>
class GlobalSingletonBehaviourDI : public Component {
public:
    /// Throws MissingObject before the service is installed; unset once it has been destroyed.
    /// \deprecated Instance property is no longer supported, Use get this type through the DI container.
    static Ref<T> Instance() {
        if (!instance && !destroyed)
            throw MissingObject("Type " + FullTypeName(typeid(T)) + " not installed in Injection");
        return instance;
    }

    static bool Run(bool forceActivateObject = false) { return RunGlobalSingleton(Instance(), forceActivateObject); }

protected:
    // These stand in for WhenCreated and WhenDestroyed, and run for the instance only.
    virtual void DoAwake() {}
    virtual void DoDestroy() {}

private:
    void WhenCreated() final {
        if (instance) return;
        instance = static_cast<T*>(this);
        if (!transform().Parent()) sceneObject().SurviveSceneLoads();  // a child lasts as long as its context
        DoAwake();
    }

    void WhenDestroyed() final {
        if (destroyed || instance != this) return;
        destroyed = true;
        DoDestroy();
        instance = nullptr;
    }

    static inline Ref<T> instance;
    static inline bool destroyed = false;
};

}  // namespace Tavo::ToolKit
