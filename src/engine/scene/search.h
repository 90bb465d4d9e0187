#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Searches of the running scene and then the persistent one, depth first. They never find templates.

namespace Tavo {

std::vector<Ref<SceneObject>> FindSceneObjects(bool includeInactive = false);

/// The first active object of that name. With slashes it is a path that may begin anywhere, or, after a leading
/// slash, at a root.
Ref<SceneObject> FindSceneObject(std::string_view nameOrPath);

Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// Visits components, also disabled ones, until `visit` answers true. The visitor must change nothing.
void VisitSceneComponents(bool includeInactive, FunctionRef<bool(Object&)> visit);

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    Ref<T> found;
    VisitSceneComponents(includeInactive, [&](Object& component) {
        if (IsA<T>(component)) found = Ref<Object>(component).As<T>();
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    VisitSceneComponents(includeInactive, [&](Object& component) {
        if (IsA<T>(component)) found.push_back(Ref<Object>(component).As<T>());
        return false;
    });
    return found;
}

}  // namespace Tavo
