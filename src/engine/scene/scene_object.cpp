/*
 * Builds object trees, keeps each object's activity in step with its ancestors, and tears trees
 * down. An object in use is owned by one list, its parent's children or its scene's roots, and
 * moves by changing lists. A change of activity has two phases: PropagateActivity sets the flags
 * of the whole tree and gathers components, then Synchronise runs their callbacks, which thus find
 * the flags settled. Destruction is phased likewise: trees are condemned, their components stopped
 * and finished, and only then are they expired and buried.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Tavo {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Field("hideFlags", &SceneObject::hideFlags)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) {
    SetName(std::move(name));
    // Added first, so the transform is at the front of the component list. PropagateActivity
    // relies on that place.
    ownTransform = AddComponent<Transform>().Get();
}

// Defined here because the header only declares Component, and destroying the owned components
// needs the complete type.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    if (!parent) return Scene::Running().CreateRoot(std::move(name));
    // The object begins as a root of the parent's scene, so it has an owning list before SetParent
    // moves it.
    Ref<SceneObject> object = parent->sceneObject().GetScene().CreateRoot(std::move(name));
    object->transform().SetParent(parent, Keep::LocalPose);
    return object;
}

// Climbs to the root, so that moving a tree has to update one scene pointer and not one for each
// descendant.
Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

bool SceneObject::IsTemplate() const { return &GetScene() == &Scene::Templates(); }

void SceneObject::SetActive(bool active) {
    // The exchange yields the old value, so setting the same value again does nothing.
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("A layer is a number from 0 to 31");
    layer = value;
}

void SceneObject::SurviveSceneLoads() {
    if (parent) return EngineLog::Warning("\"" + Name() + "\" cannot survive scene loads, since it has a parent");
    if (scene != &Scene::Persistent() && !IsTemplate()) Scene::Persistent().Adopt(*this);
}

// Components

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Object> created = type.Create();
    Ref<Component> component = dynamic_cast<Component*>(created.get());
    // When this throws, `created` still owns the new object and frees it. Ownership is given up
    // only in the next statement.
    if (!component || IsA<Transform>(*component)) throw FormatError(type.Name() + " cannot be added to an object");
    Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    return component;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    // The reference is to the component and not to its slot, so it still holds when a callback in
    // Synchronise adds components and the vector grows. Owner and list entry are in place by then.
    Component& added = *components.emplace_back(std::move(component));
    if (IsAlive()) added.Synchronise();
}

void SceneObject::Release(Component& component) {
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The component must be in the list, as the result of the search is not checked. Burying takes
    // it out of its slot, and the erase then removes an empty pointer.
    Lifetime::Bury(std::move(*owned));
    components.erase(owned);
}

bool SceneObject::VisitComponents(Reach reach, FunctionRef<bool(Object&)> visit) const {
    if (reach == Reach::ActiveParents || reach == Reach::AllParents) {
        // Nothing in the template scene is active in its hierarchy, so there the flag would rule
        // out every ancestor. It is ignored for templates.
        const bool skipsInactive = reach == Reach::ActiveParents && !IsTemplate();
        for (const SceneObject* object = this; object; object = object->parent) {
            const bool counts = object == this || object->activeInHierarchy || !skipsInactive;
            if (counts && object->VisitComponents(Reach::Self, visit)) return true;
        }
        return false;
    }
    for (const auto& component : components) {
        if (component->IsAlive() && visit(*component)) return true;
    }
    if (reach == Reach::Self) return false;
    // The own flag decides, so that templates and objects not yet shown can be searched like any others.
    return std::ranges::any_of(children, [&](const auto& child) {
        // An inactive child hides its whole subtree: with A over an inactive B over C,
        // ActiveChildren from A visits only A, even if C's own flag is set.
        return (child->activeSelf || reach == Reach::AllChildren) && child->VisitComponents(reach, visit);
    });
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components) {
        if (type.Accepts(*component)) return *component;
    }
    return nullptr;
}

Object* SceneObject::Select(ObjectFilter wanted) {
    if (wanted(*this)) return this;
    for (const auto& component : components) {
        if (wanted(*component)) return component.get();
    }
    return nullptr;
}

// Messages

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
    return Send(Reach::Self, method, argument);
}

bool SceneObject::BroadcastMessage(std::string_view method, const Argument& argument) {
    return Send(Reach::ActiveChildren, method, argument);
}

bool SceneObject::Send(Reach reach, std::string_view method, const Argument& argument) {
    if (!activeInHierarchy) return false;
    // Receivers are gathered before the first call, because the methods may change the tree and a
    // visitor must not. The references show which receivers an earlier call has destroyed.
    std::vector<Ref<Object>> receivers;
    VisitComponents(reach, [&](Object& component) {
        if (component.GetType().HasMethod(method)) receivers.emplace_back(component);
        return false;
    });
    for (const Ref<Object>& receiver : receivers) {
        if (receiver) Guarded([&] { CallMethod(*receiver, method, argument); });
    }
    // Tells whether there were receivers at the start, even if one was gone before its turn.
    return !receivers.empty();
}

void SceneObject::Notify(Reach reach, void (Component::*callback)()) {
    if (!activeInHierarchy || condemned) return;
    for (const Ref<Component>& component : All<Component>(reach)) {
        if (component && component->created) Guarded([&] { (*component.*callback)(); });
    }
}

// Hierarchy

SceneObject::Owned& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owned& siblings = Siblings();
    // From the back, where new objects are.
    const auto place = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    // A reverse iterator's base() lies one element further on, hence the step. For the last of
    // three siblings, base() would be the end, and after the step it is index 2.
    siblings.erase(std::next(place).base());
    return self;
}

void SceneObject::MoveTo(SceneObject* newParent, Scene& newScene) {
    // Must come first: Siblings finds the owning list through `parent` and `scene`, which still
    // name the old place here and the new one below. Meanwhile `self` alone keeps the object
    // alive.
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    scene = &newScene;
    Siblings().push_back(std::move(self));
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    Synchronise(affected);
}

// Raw pointers are safe: what a callback destroys keeps its memory until the frame ends.
void SceneObject::Synchronise(std::span<Component* const> affected) {
    for (Component* component : affected) {
        // The flag is read now and not when the list was made, so a component follows whatever
        // state earlier callbacks have left.
        if (!component->owner->activeInHierarchy) component->StopAllRoutines();
        component->Synchronise();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (parent ? parent->activeInHierarchy : scene->IsLive());
    // If this object's flag stays the same, its descendants' flags do too, since they depend on it
    // and on their own settings. The walk can stop here.
    if (active == activeInHierarchy || !IsAlive()) return;
    activeInHierarchy = active;
    // Leaves out the transform at the front. Parents' components come before their children's.
    for (const auto& component : std::span(components).subspan(1)) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

// Destruction

void SceneObject::TearDown() {
    // A callback that destroys an object already being torn down ends here and does not start
    // again.
    if (!condemned) TearDownTrees(std::array{this});
}

void SceneObject::TearDownTrees(std::span<SceneObject* const> roots) {
    // A last callback may add objects or components to a tree; they go too.
    for (std::vector<Component*> unfinished;; unfinished.clear()) {
        // Repeated until a pass finds nothing unfinished. If a last callback adds one component,
        // the second pass gathers just that one, and the third ends the loop. All components are
        // stopped before the first is finished.
        for (SceneObject* root : roots) root->Condemn(unfinished);
        if (unfinished.empty()) break;
        for (Component* component : unfinished) component->Stop();
        for (Component* component : unfinished) component->Finish();
    }
    for (SceneObject* root : roots) {
        // A root that lies below an earlier one in the list has expired with it, and must not be
        // detached and buried again.
        if (!root->IsAlive()) continue;
        SceneObject* const formerParent = root->parent;
        root->ExpireTree();
        Lifetime::Bury(root->Detach());
        // Comes after the detaching, so the callback no longer finds the object among the
        // children. Notify does nothing if the parent is itself condemned or inactive.
        if (formerParent) formerParent->Notify(Reach::Self, &Component::WhenChildrenChanged);
    }
}

void SceneObject::Condemn(std::vector<Component*>& unfinished) {
    condemned = true;
    MarkDoomed();
    for (const auto& component : components) {
        component->MarkDoomed();
        // Trees are walked anew on each pass, so components that have had their last callbacks are
        // left out.
        if (!component->finished) unfinished.push_back(component.get());
    }
    for (const auto& child : children) child->Condemn(unfinished);
}

void SceneObject::ExpireTree() {
    Expire();
    // Cleared directly, because PropagateActivity passes over objects that are no longer alive.
    activeInHierarchy = false;
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

}  // namespace Tavo
