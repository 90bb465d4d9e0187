#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/scene/live_sequences.h"

namespace Tavo {
class Mesh;
}

/// The components, descendants and path of a scene object.
namespace Tavo::ToolKit::SceneObjectExtensions {

/// The object's first component of the kind, added when there is none.
template <class T>
Ref<T> EnsureComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}
Ref<Component> EnsureComponent(SceneObject& object, const TypeInfo& kind);

/// The components on the object itself; only the first unless `multicomponent`.
template <class T>
Sequence<Ref<T>> EnumerateComponents(SceneObject& object, bool multicomponent = true) {
    return LiveResults([object = Ref<SceneObject>(object), multicomponent] {
        if (!object) return std::vector<Ref<T>>();
        return multicomponent ? object->GetComponents<T>() : std::vector{object->GetComponent<T>()};
    });
}
Sequence<Ref<Component>> EnumerateComponents(SceneObject& object, const TypeInfo& kind, bool multicomponent = true);

/// The components of each living object of a list or sequence.
template <class T, class Objects>
Sequence<Ref<T>> ToComponents(Objects objects, bool multicomponent = true) {
    return ExpandLive<Ref<T>>(std::move(objects),
                              [=](SceneObject& object) { return EnumerateComponents<T>(object, multicomponent); });
}

// The callback gets a `Ref<T>`. These include the object itself, and inactive objects.

template <class T, class Callback>
void ForComponentsInChildren(SceneObject& object, Callback callback) {
    for (const Ref<T>& component : object.GetComponentsInChildren<T>(true)) {
        if (component) callback(component);
    }
}

template <class T, class Callback>
void ForComponentsInParents(SceneObject& object, Callback callback) {
    for (const Ref<T>& component : object.GetComponentsInParent<T>(true)) {
        if (component) callback(component);
    }
}

/// Switches the behaviours, the other components (renderers, 3D colliders, particle emission), or both.
void EnableAllComponents(SceneObject& object, bool state, bool recursive = false, bool nonBehaviors = true,
                         bool behaviors = true);

/// The mesh of the skinned renderer, else of the mesh filter. With neither there is none, and setting does nothing.
Ref<Mesh> GetRendererMesh(const SceneObject& object);
void SetRendererMesh(SceneObject& object, const Ref<Mesh>& mesh);

/// The first object of that name, depth first, beginning with the object itself.
Ref<SceneObject> FindChild(SceneObject& object, std::string_view name);

/// The names from the top of the hierarchy down, joined by slashes.
std::string GetFullName(const SceneObject& object);
inline std::string GetHierarchyPath(const SceneObject& object) { return GetFullName(object); }

inline SceneObject& GetRoot(SceneObject& object) { return object.transform().Root().sceneObject(); }

}  // namespace Tavo::ToolKit::SceneObjectExtensions
