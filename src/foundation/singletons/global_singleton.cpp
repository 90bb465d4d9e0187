/*
 * Holds the parts of the global singletons that do not depend on their type: the shared parent,
 * looked up by name before one is made, and the check behind Run.
 */
#include "foundation/singletons/global_singleton.h"

namespace Tavo::ToolKit {

Ref<Transform> GlobalSingletonHolder() {
    constexpr const char* HolderName = "_autoGlobal_Singleton";
    Ref<SceneObject> holder = FindSceneObject(HolderName);
    if (!holder) {
        holder = SceneObject::Create(HolderName);
        holder->SurviveSceneLoads();
    }
    return holder->transform();
}

bool RunGlobalSingleton(const Ref<Component>& service, bool forceActivateObject) {
    if (!service) return false;
    if (forceActivateObject) service->sceneObject().SetActive(true);
    return true;
}

}  // namespace Tavo::ToolKit
