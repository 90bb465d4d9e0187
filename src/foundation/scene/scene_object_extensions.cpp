/*
 * Works on one scene object at run time: component lookups match by type info in a lazily
 * evaluated sequence, while child search and path building are handed to TransformExtensions.
 */
#include "foundation/scene/scene_object_extensions.h"

#include "foundation/scene/component_extensions.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit::SceneObjectExtensions {

Ref<Component> EnsureComponent(SceneObject& object, const TypeInfo& kind) {
    const Ref<Component> existing = object.GetComponent(kind);
    return existing ? existing : object.AddComponent(kind);
}

Sequence<Ref<Component>> EnumerateComponents(SceneObject& object, const TypeInfo& kind, bool multicomponent) {
    // The filter holds `kind` by reference, so the type info must outlive the returned sequence.
    const auto all = EnumerateComponents<Component>(object).Where(
        [&kind](const auto& component) { return kind.Accepts(*component); });
    return multicomponent ? all : LiveResults([all] { return std::vector{all.FirstOrDefault()}; });
}

void EnableAllComponents(SceneObject& object, bool state, bool recursive, bool nonBehaviors, bool behaviors) {
    const auto components =
        recursive ? object.GetComponentsInChildren<Component>(true) : object.GetComponents<Component>();
    for (const Ref<Component>& component : components) {
        // Each component answers to just one of the two flags, so passing false for both changes
        // nothing.
        if (component && (ComponentExtensions::IsBehaviour(*component) ? behaviors : nonBehaviors)) {
            ComponentExtensions::SetEnabled(component, state);
        }
    }
}

Ref<SceneObject> FindChild(SceneObject& object, std::string_view name) {
    const Ref<Transform> found = TransformExtensions::FindRecursive(object.transform(), name);
    return found ? &found->sceneObject() : nullptr;
}

std::string GetFullName(const SceneObject& object) {
    // With no root the climb ends at the null parent, so the optional is always set here.
    return *TransformExtensions::GetHierarchyPath(object.transform());
}

}  // namespace Tavo::ToolKit::SceneObjectExtensions
