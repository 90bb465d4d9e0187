#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/scene/scene_object_extensions.h"

namespace Tavo {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// The space that a result is given in: the world's, or the object's own.
enum class ResultSpace { World, Self };

/// From a component to its neighbours on the same object, and switching components of any kind.
namespace ComponentExtensions {

template <class T>
Ref<T> EnsureComponent(Component& component) {
    return SceneObjectExtensions::EnsureComponent<T>(component.sceneObject());
}

inline Ref<Component> EnsureComponent(Component& component, const TypeInfo& kind) {
    return SceneObjectExtensions::EnsureComponent(component.sceneObject(), kind);
}

template <class T>
Sequence<Ref<T>> EnumerateComponents(Component& component, bool multicomponent = true) {
    return SceneObjectExtensions::EnumerateComponents<T>(component.sceneObject(), multicomponent);
}

inline Sequence<Ref<Component>> EnumerateComponents(Component& component, const TypeInfo& kind,
                                                    bool multicomponent = true) {
    return SceneObjectExtensions::EnumerateComponents(component.sceneObject(), kind, multicomponent);
}

/// The neighbours of each living component of a list or sequence.
template <class T, class Components>
Sequence<Ref<T>> ToComponents(Components components, bool multicomponent = true) {
    return ExpandLive<Ref<T>>(std::move(components),
                              [=](Component& component) { return EnumerateComponents<T>(component, multicomponent); });
}

/// An object comes once for each of its components.
template <class Components>
Sequence<Ref<SceneObject>> ToSceneObjects(Components components) {
    return ExpandLive<Ref<SceneObject>>(std::move(components), [](Component& component) {
        return std::array{Ref<SceneObject>(component.sceneObject())};
    });
}

/// False for what only holds data or is switched in its own way: transforms, mesh filters, renderers, 3D colliders and
/// particle systems.
bool IsBehaviour(const Component& component);

/// A particle system's switch is its emission, and a component without a switch is always enabled.
bool IsEnabled(const Ref<Component>& component, bool checkSceneObject = false);
void SetEnabled(const Ref<Component>& component, bool enabled);

/// Gives the target a renderer that shows the same mesh with the source's first material.
void CopyTo(const Ref<Renderer>& source, SceneObject& target);

/// The vertices in the current pose; none without a renderer or a mesh. A negative `maxBones` is the renderer's own
/// limit.
std::optional<std::vector<Vector3>> GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, ResultSpace space,
                                                       int maxBones = -1);
std::optional<std::vector<Vector3>> GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, const Matrix4& matrix,
                                                       int maxBones = -1);

}  // namespace ComponentExtensions
}  // namespace Tavo::ToolKit
