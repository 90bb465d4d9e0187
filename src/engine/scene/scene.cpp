/*
 * Creates the four scenes on first use and manages the root objects that they own. Two of them are
 * live, so that their objects can be active; whatever lies in the other two stays inactive.
 * Objects enter through CreateRoot or Adopt, and Clear hands them to SceneObject for tear-down.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace Tavo {

// The scenes are never destroyed: the host empties them in order when the app quits.

Scene& Scene::Running() {
    static auto* scene = new Scene("", true);
    return *scene;
}

Scene& Scene::Persistent() {
    static auto* scene = new Scene("Persistent", true);
    return *scene;
}

Scene& Scene::Templates() {
    static auto* scene = new Scene("Templates", false);
    return *scene;
}

Scene& Scene::Staging() {
    static auto* scene = new Scene("Staging", false);
    return *scene;
}

void Scene::Identify(std::string sceneName, int sceneIndex) {
    name = std::move(sceneName);
    index = sceneIndex;
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(roots.size());
    for (const auto& root : roots) snapshot.emplace_back(*root);
    return snapshot;
}

Ref<SceneObject> Scene::CreateRoot(std::string objectName) {
    SceneObject& root = *roots.emplace_back(new SceneObject(std::move(objectName)));
    root.scene = this;
    // A new object starts with the flag false and takes it from the scene here. No Synchronise
    // follows, since its only component is the transform, which activity changes skip.
    root.activeInHierarchy = live;
    return root;
}

void Scene::Adopt(SceneObject& root) { Adopt(std::vector<Ref<SceneObject>>{root}); }

void Scene::Adopt(const std::vector<Ref<SceneObject>>& newRoots) {
    std::vector<Component*> affected;
    for (const Ref<SceneObject>& root : newRoots) {
        if (!root || root->condemned) continue;
        if (root->parent) throw std::logic_error("\"" + root->Name() + "\" is no root");
        root->MoveTo(nullptr, *this);
        // Gathers components only where the activity changes, so a move from one live scene to
        // another runs no callbacks.
        root->PropagateActivity(affected);
    }
    SceneObject::Synchronise(affected);
}

void Scene::Clear() {
    constexpr int MaxRounds = 16;
    // Each round takes the roots present at its start; roots created meanwhile by callbacks fall
    // to the next. The limit keeps objects that recreate each other from looping forever.
    for (int round = 0; !roots.empty(); ++round) {
        if (round == MaxRounds) return EngineLog::Error("Destroying the scene \"" + name + "\" keeps creating objects");
        std::vector<SceneObject*> trees;
        // Copied, because the tear-down takes roots out of the list being walked.
        for (const auto& root : roots) trees.push_back(root.get());
        SceneObject::TearDownTrees(trees);
    }
}

}  // namespace Tavo
