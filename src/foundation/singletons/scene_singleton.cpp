/*
 * Words the error that SceneSingleton logs when a second component tries to register, giving the
 * scene and hierarchy path of both so that the duplicate can be found.
 */
#include "foundation/singletons/scene_singleton.h"

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "foundation/scene/scene_object_extensions.h"

namespace Tavo::ToolKit {
namespace {

std::string ObjectInfo(const Component& component) {
    const SceneObject& object = component.sceneObject();
    return object.GetScene().Name() + "/" + SceneObjectExtensions::GetHierarchyPath(object);
}

}  // namespace

// This only logs: the newcomer is not destroyed, and the current instance stays registered.
void ReportSecondInstance(const std::type_info& type, const Component& current, const Component& newcomer) {
    EngineLog::Error(Format("{0} instance already exists!\nCurrent: {1}\nNew: {2}", FullTypeName(type),
                            ObjectInfo(current), ObjectInfo(newcomer)));
}

}  // namespace Tavo::ToolKit
