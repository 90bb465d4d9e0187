/*
 * Builds lazy searches by name, tag or root level as filters over live results.
 */
#include "foundation/scene/scene_objects.h"

#include <utility>

#include "engine/scene/scene.h"

namespace Tavo::ToolKit::SceneObjects {

Sequence<Ref<SceneObject>> ByName(std::string name, bool includeInactive) {
    return All(includeInactive).Where([name = std::move(name)](const auto& object) { return object->Name() == name; });
}

Sequence<Ref<SceneObject>> ByTag(std::string tag, bool includeInactive) {
    return All(includeInactive).Where([tag = std::move(tag)](const auto& object) { return object->Tag() == tag; });
}

Sequence<Ref<SceneObject>> Roots(bool includeInactive) {
    // The running scene is asked for inside the callback, so each evaluation uses the scene
    // running at that time.
    const auto roots = LiveResults([] { return Scene::Running().Roots(); });
    return roots.Where([=](const auto& root) { return includeInactive || root->ActiveSelf(); });
}

}  // namespace Tavo::ToolKit::SceneObjects
