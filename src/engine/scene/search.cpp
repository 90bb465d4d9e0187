/*
 * Finds objects and components by walking the trees of the running and the persistent scene;
 * templates and objects in staging are left out. The searches all rest on VisitObjects, whose
 * visitor ends the walk by answering true. Those for a single object take the first match and see
 * active objects only.
 */
#include "engine/scene/search.h"

#include "engine/scene/scene.h"

namespace Tavo {
namespace {

using ObjectVisitor = FunctionRef<bool(SceneObject&)>;

bool VisitTree(SceneObject& object, bool includeInactive, ObjectVisitor visit) {
    // Below an inactive object nothing is active in the hierarchy, so the whole subtree can be
    // skipped.
    if (!includeInactive && !object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        if (VisitTree(object.transform().Child(i).sceneObject(), includeInactive, visit)) return true;
    }
    return false;
}

void VisitObjects(bool includeInactive, ObjectVisitor visit) {
    // The running scene comes first, so its objects win over persistent ones with the same name or
    // tag.
    for (const Scene* scene : {&Scene::Running(), &Scene::Persistent()}) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (VisitTree(*root, includeInactive, visit)) return;
        }
    }
}

Ref<SceneObject> FindFirst(ObjectVisitor matches) {
    Ref<SceneObject> found;
    VisitObjects(false, [&](SceneObject& object) {
        if (matches(object)) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

/// Compares the path from its end with the object and its ancestors.
bool IsAt(const Transform& transform, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (transform.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    const Ref<Transform> parent = transform.Parent();
    // A leading slash ties the path to a root. For "/A/B", B's name matches and its parent is
    // compared with "/A", which holds only if A has no parent. "A/B" accepts an A at any depth.
    return slash == 0 ? !parent : parent && IsAt(*parent, path.substr(0, slash));
}

}  // namespace

std::vector<Ref<SceneObject>> FindSceneObjects(bool includeInactive) {
    std::vector<Ref<SceneObject>> found;
    VisitObjects(includeInactive, [&](SceneObject& object) {
        found.emplace_back(object);
        return false;
    });
    return found;
}

Ref<SceneObject> FindSceneObject(std::string_view nameOrPath) {
    return FindFirst([&](SceneObject& object) { return IsAt(object.transform(), nameOrPath); });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindFirst([&](SceneObject& object) { return object.Tag() == tag; });
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found = FindSceneObjects();
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->Tag() != tag; });
    return found;
}

void VisitSceneComponents(bool includeInactive, FunctionRef<bool(Object&)> visit) {
    // The visitor's answer passes through VisitComponents to the tree walk, so one true ends the
    // search in both scenes.
    VisitObjects(includeInactive,
                 [&](SceneObject& object) { return object.VisitComponents(SceneObject::Reach::Self, visit); });
}

}  // namespace Tavo
