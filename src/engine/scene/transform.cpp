/*
 * Keeps each object's local pose and derives world values from it through the chain of parents. A
 * change of pose or parent marks the object and its descendants stale; the matrix is recomputed
 * when someone next asks for it, ancestors first. The tree itself lives in the scene objects,
 * which own their children, so the hierarchy methods go through them and then notify the
 * components concerned. World setters convert to local values and store those.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace Tavo {
namespace {

/// One bad number would spread to every descendant and never go away again.
bool Refuses(const Transform& transform, const char* what, Vector4 value) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w))
        return false;
    EngineLog::Error(std::string("The ") + what + " given to \"" + transform.Name() + "\" is not finite");
    return true;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    // The setters are registered rather than the fields, so values written through a property are
    // also checked and mark the matrix stale.
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::TearDown() { EngineLog::Error("The transform of \"" + Name() + "\" cannot be destroyed on its own"); }

// Hierarchy

Transform* Transform::ParentPointer() const {
    return sceneObject().parent ? &sceneObject().parent->transform() : nullptr;
}

Ref<Transform> Transform::Parent() const { return ParentPointer(); }

Transform& Transform::Root() { return ParentPointer() ? ParentPointer()->Root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (ParentPointer() && ParentPointer()->IsChildOf(ancestor));
}

void Transform::SetParent(const Ref<Transform>& newParent, Keep keep) {
    SceneObject& object = sceneObject();
    SceneObject* const from = object.parent;
    SceneObject* const to = newParent ? &newParent->sceneObject() : nullptr;
    if (from == to || object.condemned) return;
    // Thrown before anything has moved. IsChildOf is also true for the transform itself, so this
    // covers an object given to itself.
    if (to && newParent->IsChildOf(*this)) throw std::invalid_argument("\"" + Name() + "\" cannot be its own ancestor");

    if (keep == Keep::WorldPose) {
        // Read before the move, since afterwards these would be worked out from the new parent.
        const auto [position, rotation, scale] = std::tuple(Position(), Rotation(), WorldScale());
        object.MoveTo(to, object.GetScene());
        SetWorldPose(position, rotation, scale);
    } else {
        object.MoveTo(to, object.GetScene());
    }
    // With the local pose kept no setter has run, yet the world matrix now depends on other
    // ancestors.
    MarkStale();
    // Comes before the callbacks below, so that they see the object at its new place.
    if (const auto placed = GetComponent<IPlacedInParent>()) placed->PlaceInNewParent(keep);

    object.RefreshActivity();
    object.Notify(SceneObject::Reach::ActiveChildren, &Component::WhenParentChanged);
    for (SceneObject* changed : {from, to}) {
        if (changed) changed->Notify(SceneObject::Reach::Self, &Component::WhenChildrenChanged);
    }
}

int Transform::ChildCount() const { return static_cast<int>(sceneObject().children.size()); }

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("\"" + Name() + "\" has no child " + std::to_string(index));
    }
    return sceneObject().children[index]->transform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(sceneObject().children.size());
    for (const auto& child : sceneObject().children) children.emplace_back(child->transform());
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) {
    // Depth first with a list of its own, since a path comes from content and may be as long as it likes.
    std::vector<std::pair<Transform*, std::string_view>> open{{this, path}};
    while (!open.empty()) {
        // If two children are called A and only the second has a child B, "A/B" fails below the
        // first and then goes on with the second, which still waits in the list.
        auto [at, rest] = open.back();
        open.pop_back();
        if (rest.empty()) return at;
        const std::string_view step = rest.substr(0, rest.find('/'));
        // Drops the step and its slash. The last step has no slash, so without the limit "B" would
        // lose 2 characters of 1.
        rest.remove_prefix(std::min(rest.size(), step.size() + 1));
        if (step == ".") {
            open.emplace_back(at, rest);
        } else if (step == "..") {
            if (Transform* const parent = at->ParentPointer()) open.emplace_back(parent, rest);
        } else {
            // The first child of that name is tried first.
            const auto& children = at->sceneObject().children;
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if ((*child)->Name() == step) open.emplace_back(&(*child)->transform(), rest);
            }
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const SceneObject::Owned& siblings = sceneObject().Siblings();
    return static_cast<int>(std::ranges::find(siblings, &sceneObject(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = sceneObject();
    if (object.condemned) return;
    SceneObject::Owned& siblings = object.Siblings();
    // The list holds at least the object itself, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index].get() == &object) return;
    std::unique_ptr<SceneObject> self = object.Detach();
    // The index counts in the list without the object: moving A to 2 in A, B, C leaves B, C and
    // inserts at the end, giving B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    if (object.parent) object.parent->Notify(SceneObject::Reach::Self, &Component::WhenChildrenChanged);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Pose

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition || Refuses(*this, "position", Vector4(position, 0))) return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation || Refuses(*this, "rotation", {rotation.x, rotation.y, rotation.z, rotation.w}))
        return;
    localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale || Refuses(*this, "scale", Vector4(scale, 0))) return;
    localScale = scale;
    MarkStale();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentPointer();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::WorldScale() const {
    if (!ParentPointer()) return localScale;
    // Undoing the rotation leaves the scale on the diagonal: a parent scaled by 2 and a child by 3
    // give 6.
    const Matrix4 unrotated = RotationMatrix(Inverse(Rotation())) * LocalToWorld();
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentPointer();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentPointer();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetPosition(position);
    // Set before the scale, because the inherited scale is measured along the object's own turned
    // axes.
    SetRotation(rotation);

    // What the ancestors alone do to each axis. An axis that they flatten keeps its local scale.
    const Vector3 formerScale = std::exchange(localScale, Vector3(1));
    MarkStale();
    const Vector3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A wanted 3 under an inherited 2 gives 1.5; under an inherited 0 the quotient is not
        // finite.
        const float wanted = scale[axis] / inherited[axis];
        localScale[axis] = std::isfinite(wanted) ? wanted : formerScale[axis];
    }
    MarkStale();
}

// The descendants of a stale transform are always stale too.
void Transform::MarkStale() {
    // Everything below is stale already, so repeated changes between two reads walk the subtree
    // once.
    if (std::exchange(stale, true)) return;
    for (const auto& child : sceneObject().children) child->transform().MarkStale();
}

void Transform::Refresh() const {
    localToWorld = Trs(localPosition, localRotation, localScale);
    // Asking the parent refreshes stale ancestors first, so a fresh transform has no stale one
    // above it, which MarkStale relies on.
    if (const Transform* parent = ParentPointer()) localToWorld = parent->LocalToWorld() * localToWorld;
    stale = false;
    ++version;
}

}  // namespace Tavo
