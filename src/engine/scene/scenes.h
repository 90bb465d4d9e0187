#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace Tavo {

/// Which scenes an app has, and what runs beneath all of them (content/SceneLists/<name>.json).
struct SceneList {
    static void Describe(Type<SceneList>& type);
    /// Throws when there is no such list.
    static SceneList Load(std::string_view name);

    /// Resource paths of ".scene.json" files. The first one starts; a scene's name is its path's last word.
    std::vector<std::string> scenes;
    /// The resource path of the template that carries the project's installers; may be empty.
    std::string projectContext;
};

/// A scene load that has been asked for.
struct SceneLoad {
    /// While false, the scene is read but does not replace the running one.
    bool allowActivation = true;
    /// 0.9 when only the activation is left.
    float progress = 0;
    bool isDone = false;
    Event<> Completed;
};

/// Replaces the running scene by another of the scene list, or by itself. That always happens at the end of a frame.
namespace Scenes {

/// Loads at the end of this frame. An unknown scene is logged, and the answer is null.
std::shared_ptr<SceneLoad> Load(std::string_view name);
std::shared_ptr<SceneLoad> Load(int index);
/// Reads the file on another thread, and loads at the end of the next frame at the earliest.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);

int Count();
/// -1 for an unknown scene.
int IndexOf(std::string_view name);

/// The running scene's objects have been destroyed.
inline Event<const Scene&> Unloaded;
/// The new objects are complete, and none has had a callback.
inline Event<const std::vector<Ref<SceneObject>>&> Preparing;
/// The new objects have been created and enabled.
inline Event<const Scene&> Loaded;

// For the host.

void Use(SceneList list);
/// Whether `CarryOutLoads` will now replace the running scene.
bool IsLoadDue();
void CarryOutLoads();

}  // namespace Scenes
}  // namespace Tavo
