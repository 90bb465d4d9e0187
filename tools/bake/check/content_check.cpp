/*
 * Tries out every resource path of the running host's library and collects what goes wrong.
 * CheckResource picks the check by the path: scenes are read into objects, scene lists have their
 * template looked up, and the rest goes through the library's loaders. A check fails by throwing,
 * and CheckContent turns that into a message and goes on to the next path.
 */
#include "bake/check/content_check.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Tavo::Bake {
namespace {

constexpr std::string_view SceneListsFolder = "SceneLists/";

void CheckScene(AssetLibrary& library, const std::string& file) {
    for (const Ref<SceneObject>& root : ReadObjects(Json::Parse(AsText(library.Read(file))), library)) {
        // Reading a scene creates its objects, so each root is destroyed before the next file is
        // checked.
        DestroyImmediately(root);
    }
}

void CheckSceneList(AssetLibrary& library, const std::string& path) {
    const SceneList list = SceneList::Load(path.substr(SceneListsFolder.size()));
    // An empty projectContext is allowed; a name must lead to a SceneObject.
    if (!list.projectContext.empty() && !library.Load(list.projectContext, &IsA<SceneObject>)) {
        throw FormatError(fmt::format("projectContext: there is no template \"{}\"", list.projectContext));
    }
}

void CheckResource(AssetLibrary& library, const std::string& path) {
    // To the library a scene is a JSON document whose path ends in ".scene".
    if (path.ends_with(".scene")) return CheckScene(library, path + ".json");
    if (path.starts_with(SceneListsFolder)) return CheckSceneList(library, path);
    // Nothing is wanted, so every loader that has a file of this path gets its turn.
    library.Load(path, [](const Object&) { return false; });
}

}  // namespace

std::vector<std::string> CheckContent() {
    AssetLibrary& library = Resources::Library();
    std::vector<std::string> failures;
    for (const std::string& path : library.ResourcePaths()) {
        try {
            CheckResource(library, path);
        } catch (const std::exception& error) {
            const std::string_view reason = error.what();
            // A reason that already opens with the path is kept as it is, so that the path is not
            // told twice.
            failures.push_back(reason.starts_with(path) ? std::string(reason) : fmt::format("{}: {}", path, reason));
        }
    }
    return failures;
}

}  // namespace Tavo::Bake
