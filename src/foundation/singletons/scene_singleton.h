#pragma once

#include <mutex>
#include <string>

#include "engine/core/run_flag.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "foundation/scene/scene_objects.h"

namespace Tavo::ToolKit {

/// How a SceneSingleton comes by its instance.
struct SceneSingletonAttribute {
    /// The search passes over inactive objects.
    bool OnlyActive = false;
    /// When there is no instance, one is made on a new object.
    bool AutoCreate = false;
    /// That new object survives scene loads.
    bool DontDestroyOnLoad = false;
};

/// Logs that `newcomer` was turned away because `current` is the instance of the type.
void ReportSecondInstance(const std::type_info& type, const Component& current, const Component& newcomer);

/// Base of a component `T` of which the scenes hold one. It registers itself when it is created or enabled; before
/// that, the scenes are searched for it once.
template <class T>
class SceneSingleton : public Component {
public:
    /// A subclass chooses other options by declaring a public constant of this name.
    static constexpr SceneSingletonAttribute SingletonOptions{};

    /// Unset when there is none, and while the app quits.
    static Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        const std::lock_guard guard(lockObject);
        if (!instance) InitializeInstance(T::SingletonOptions);
        return instance;
    }

    /// A living instance gives way only to none; a second one is an error in the log.
    static void SetInstance(const Ref<T>& value) {
        if (applicationIsQuitting) return;
        const std::lock_guard guard(lockObject);
        wasSearched = false;
        if (instance && value && instance != value) return ReportSecondInstance(typeid(T), *instance, *value);
        instance = value;
    }

protected:
    // An override must call these.
    void WhenCreated() override { SetInstance(GetComponent<T>()); }
    void WhenEnabled() override { SetInstance(GetComponent<T>()); }
    void WhenQuitting() override { applicationIsQuitting.Raise(); }

private:
    static void InitializeInstance(SceneSingletonAttribute attribute) {
        if (!wasSearched) instance = SceneObjects::Any<T>(!attribute.OnlyActive, false);
        wasSearched = true;
        if (instance || !attribute.AutoCreate) return;

        wasSearched = false;
        const Ref<SceneObject> object = SceneObject::Create(FullTypeName(typeid(T)));
        instance = object->AddComponent<T>();
        if (attribute.DontDestroyOnLoad) object->SurviveSceneLoads();
    }

    static inline std::recursive_mutex lockObject;  // a component that is made under the lock registers itself
    static inline Ref<T> instance;
    static inline bool wasSearched = false;
    static inline RunFlag applicationIsQuitting;
};

}  // namespace Tavo::ToolKit
