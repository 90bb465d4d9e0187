/*
 * Walks a subtree with one queue-driven search, on which the name lookups and the layer and tag
 * setters are built by passing a test or visitor. Paths go the other way, climbing from a
 * transform through its parents. The matrix helpers compose existing conversions, and the reset
 * functions write a whole local pose.
 */
#include "foundation/scene/transform_extensions.h"

#include <deque>

#include "engine/scene/layer_names.h"

namespace Tavo::ToolKit::TransformExtensions {

Ref<Transform> FindInHierarchy(Transform& start, FunctionRef<bool(Transform&)> test, bool depthFirst) {
    std::deque<Ref<Transform>> pending{start};
    while (!pending.empty()) {
        const Ref<Transform> node = std::move(pending.front());
        pending.pop_front();
        if (node && test(*node)) return node;
        if (!node) continue;  // the test may have destroyed it

        const std::vector<Ref<Transform>> children = node->Children();
        // Children put at the front are visited before waiting siblings, those at the back after
        // them. With A over B and C, and D under B, the order is A, B, D, C depth first and A, B,
        // C, D otherwise. Reading the children only after the test picks up changes that the test
        // made.
        pending.insert(depthFirst ? pending.begin() : pending.end(), children.begin(), children.end());
    }
    return nullptr;
}

Ref<Transform> FindRecursive(Transform& start, std::string_view name, bool includeSelf) {
    return FindInHierarchy(start,
                           [&](Transform& node) { return (includeSelf || &node != &start) && node.Name() == name; });
}

Ref<Transform> FindPartial(Transform& start, std::string_view part, bool depthFirst) {
    const bool isPath = part.find('/') != part.npos;
    const auto matches = [&](Transform& node) {
        if (&node == &start) return false;
        // For a child Arm of Root the text is `Root/Arm/`, so the part `Arm/` matches only where a
        // name ends in Arm.
        const std::string text = isPath ? *GetHierarchyPath(node, start.Parent()) + '/' : node.Name();
        return text.find(part) != text.npos;
    };
    return FindInHierarchy(start, matches, depthFirst);
}

std::optional<std::string> GetHierarchyPath(const Transform& transform, const Ref<Transform>& root) {
    if (root == &transform) return "";
    std::string path = transform.Name();
    for (Ref<Transform> above = transform.Parent(); above.Get() != root.Get(); above = above->Parent()) {
        // Reached only when a root was given and the climb passed the top without meeting it.
        if (!above) return std::nullopt;
        path.insert(0, above->Name() + '/');
    }
    return path;
}

bool HasParent(const Transform& transform, const Ref<Transform>& parent, bool checkSelf) {
    // Tested first, so that `checkSelf` alone decides this case.
    if (parent == &transform) return checkSelf;
    return !parent || transform.IsChildOf(*parent);
}

Matrix4 GetLocalToObjectMatrix(const Transform& transform, const Ref<Transform>& other) {
    // The right factor applies first: local to world, then world into `other`.
    return other ? other->WorldToLocal() * transform.LocalToWorld() : transform.LocalToWorld();
}

Matrix4 GetObjectToLocalMatrix(const Transform& transform, const Ref<Transform>& other) {
    return other ? transform.WorldToLocal() * other->LocalToWorld() : transform.WorldToLocal();
}

Matrix4 GetLocalToParentMatrix(const Transform& transform) {
    return Trs(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

Matrix4 GetParentToLocalMatrix(const Transform& transform) { return Inverse(GetLocalToParentMatrix(transform)); }

void RecursiveSetLayer(Transform& transform, int layer) {
    WalkHierarchy(transform, [layer](Transform& node) { node.sceneObject().SetLayer(layer); });
}

void RecursiveSetLayer(Transform& transform, std::string_view layerName) {
    // The name is resolved before the walk, so an unknown one throws before any layer is changed.
    RecursiveSetLayer(transform, Layers::Named(layerName));
}

void RecursiveSetTag(Transform& transform, const std::string& tag) {
    WalkHierarchy(transform, [&tag](Transform& node) { node.sceneObject().SetTag(tag); });
}

void ResetToParent(Transform& transform, const Ref<Transform>& parent, Vector3 position, const Quaternion& rotation,
                   Vector3 scale) {
    if (transform.Parent() != parent) transform.SetParent(parent, Keep::LocalPose);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void ResetToParent(Transform& transform, const Ref<Transform>& parent, Vector3 position, Vector3 scale) {
    ResetToParent(transform, parent, position, NoRotation, scale);
}

}  // namespace Tavo::ToolKit::TransformExtensions
