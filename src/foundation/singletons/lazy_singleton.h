#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/engine_log.h"
#include "engine/core/run_flag.h"
#include "engine/core/type_name.h"
#include "engine/scene/search.h"

namespace Tavo::ToolKit {

/// Thrown for the use of something that has been destroyed for good.
class ObjectDisposedError : public std::logic_error {
public:
    ObjectDisposedError(const std::string& objectName, const std::string& message)
        : logic_error(message + " Object name: '" + objectName + "'.") {}
};

/// Base of a component `T` that is found, or else created, on first use. Once any `T` has been destroyed there is no
/// instance for the rest of the run, so that nothing comes back to life while the app quits.
template <class T>
class LazySingleton : public Component {
public:
    /// Throws ObjectDisposedError after a destruction.
    static Ref<T> Instance() {
        if (applicationIsQuitting)
            throw ObjectDisposedError(FullTypeName(typeid(T)), "Attempt to get destroyed object.");

        const std::lock_guard guard(lock);
        if (instance) return instance;
        instance = FindComponent<T>();
        if (!instance) return CreateInstance();
        EngineLog::Warning("Object of type " + FullTypeName(typeid(T)) + "was found and used as instance.");
        return instance;
    }

protected:
    /// An override must call this.
    void WhenDestroyed() override { applicationIsQuitting.Raise(); }

private:
    static Ref<T> CreateInstance() {
        const Ref<SceneObject> object = SceneObject::Create("(singleton) " + FullTypeName(typeid(T)));
        object->SurviveSceneLoads();
        return instance = object->AddComponent<T>();
    }

    static inline Ref<T> instance;
    static inline std::recursive_mutex lock;  // the new component's first callbacks may ask for the instance
    static inline RunFlag applicationIsQuitting;
};

}  // namespace Tavo::ToolKit
