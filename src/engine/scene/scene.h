#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Tavo {

/// An ordered set of root objects, which it owns. There are always these four.
class Scene {
public:
    /// What the last scene load brought.
    static Scene& Running();
    /// The objects that survive scene loads.
    static Scene& Persistent();
    /// The loaded templates, which get no callbacks.
    static Scene& Templates();
    /// Objects that are being built, and get their first callbacks when they move on.
    static Scene& Staging();

    const std::string& Name() const { return name; }
    /// The place in the scene list, or -1.
    int Index() const { return index; }
    void Identify(std::string sceneName, int sceneIndex);

    /// Whether objects in it can be active.
    bool IsLive() const { return live; }
    /// A snapshot.
    std::vector<Ref<SceneObject>> Roots() const;

    Ref<SceneObject> CreateRoot(std::string objectName);
    /// Makes a root of any scene the last root of this one.
    void Adopt(SceneObject& root);
    /// The same for several, which are all in place before the first callback.
    void Adopt(const std::vector<Ref<SceneObject>>& newRoots);
    /// Destroys every object, also those that the last callbacks create.
    void Clear();

private:
    friend class SceneObject;
    Scene(std::string sceneName, bool isLive) : name(std::move(sceneName)), live(isLive) {}

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string name;
    int index = -1;
    bool live;
};

}  // namespace Tavo
