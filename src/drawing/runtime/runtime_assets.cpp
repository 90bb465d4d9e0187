/*
 * Tags objects made at run time by renaming them, and later destroys whatever carries that name.
 * The sweep tests only the name, so Mark is where packaged objects are kept out.
 */
#include "drawing/runtime/runtime_assets.h"

#include <string>

#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/scene/search.h"

namespace Tavo::ToolKit::RuntimeAssets {
namespace {

// A component takes the answer of its scene object. An object that is neither asset, component nor
// scene object counts as not packaged, and so can be marked.
bool IsPackaged(const Object& object) {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) return asset->IsPackaged();
    if (const auto* component = dynamic_cast<const Component*>(&object)) return component->sceneObject().IsTemplate();
    const auto* sceneObject = dynamic_cast<const SceneObject*>(&object);
    return sceneObject && sceneObject->IsTemplate();
}

bool IsMarked(const Object& object) { return object.Name() == GC_NAME; }

}  // namespace

void Mark(Object& object) {
    if (!IsPackaged(object)) object.SetName(std::string(GC_NAME));
}

void GCCollect() {
    const std::vector<Ref<Asset>> assets = Assets::Live(IsMarked);
    std::vector<Ref<Object>> marked(assets.begin(), assets.end());
    for (const Ref<SceneObject>& sceneObject : FindSceneObjects(true)) {
        if (IsMarked(*sceneObject)) marked.emplace_back(sceneObject);
    }
    Order<Material>(marked);
    for (const Ref<Object>& object : marked) Destroy(object);
}

}  // namespace Tavo::ToolKit::RuntimeAssets
