#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/search.h"
#include "foundation/scene/component_extensions.h"
#include "foundation/scene/engine_extensions.h"
#include "foundation/scene/live_sequences.h"

/// Lazy searches of the loaded scenes. Templates are never found.
namespace Tavo::ToolKit::SceneObjects {

namespace Detail {

template <class T>
std::vector<Ref<T>> Search([[maybe_unused]] bool includeInactive) {
    if constexpr (std::same_as<T, SceneObject>) {
        return FindSceneObjects(includeInactive);
    } else if constexpr (std::derived_from<T, Asset>) {
        return Assets::Live<T>();
    } else {
        return FindComponents<T>(includeInactive);
    }
}

}  // namespace Detail

/// `T` is SceneObject, or a kind of component or asset.
template <class T>
Sequence<Ref<T>> EnumerateActive() {
    return LiveResults([] { return Detail::Search<T>(false); });
}

/// Also the inactive ones, but none that has hide flags.
template <class T>
Sequence<Ref<T>> EnumerateAll() {
    return LiveResults([] { return Detail::Search<T>(true); }).Where([](const Ref<T>& found) {
        return !EngineExtensions::IsFlagged(dynamic_cast<const Object&>(*found));
    });
}

template <class T = SceneObject>
Sequence<Ref<T>> All(bool includeInactive = true) {
    return includeInactive ? EnumerateAll<T>() : EnumerateActive<T>();
}

Sequence<Ref<SceneObject>> ByName(std::string name, bool includeInactive = true);
Sequence<Ref<SceneObject>> ByTag(std::string tag, bool includeInactive = true);

/// Those of the running scene; the objects that survive scene loads belong to no scene.
Sequence<Ref<SceneObject>> Roots(bool includeInactive = true);

/// The components on the roots themselves.
template <class T>
Sequence<Ref<T>> Roots(bool includeInactive = true, bool multicomponent = true) {
    return SceneObjectExtensions::ToComponents<T>(Roots(includeInactive), multicomponent);
}

/// The first component on an active object (also enabled, unless `checkOnlySceneObjects`), else the first of any.
template <class T>
Ref<T> Any(bool includeInactive = true, bool checkOnlySceneObjects = true) {
    if (!includeInactive && checkOnlySceneObjects) return FindComponent<T>();

    Ref<T> fallback;
    for (const Ref<T>& candidate : All<T>(includeInactive)) {
        const Ref<Component> component = candidate.template As<Component>();
        const bool active = component->sceneObject().ActiveInHierarchy();
        if (active && (checkOnlySceneObjects || ComponentExtensions::IsEnabled(component))) return candidate;
        if (!fallback) fallback = candidate;
    }
    return fallback;
}

}  // namespace Tavo::ToolKit::SceneObjects
