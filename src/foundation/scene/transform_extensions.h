#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "foundation/scene/scene_object_extensions.h"

/// Walking, searching, placing and measuring a subtree.
namespace Tavo::ToolKit::TransformExtensions {

/// The first transform, beginning with the start, that passes the test. Children come in their order.
Ref<Transform> FindInHierarchy(Transform& start, FunctionRef<bool(Transform&)> test, bool depthFirst = true);

namespace Detail {

/// Calls a visitor or a predicate, and tells whether the walk is to stop.
template <class Visitor, class Node>
bool Stops(Visitor& visitor, Node& node) {
    if constexpr (std::same_as<std::invoke_result_t<Visitor&, Node&>, bool>) {
        return visitor(node);
    } else {
        visitor(node);
        return false;
    }
}

}  // namespace Detail

/// Visits the start and all below it. A visitor that returns a bool ends the walk with true, and the transform that it
/// stopped at is the answer.
template <std::invocable<Transform&> Visitor>
Ref<Transform> WalkHierarchy(Transform& start, Visitor visitor, bool depthFirst = true) {
    return FindInHierarchy(start, [&](Transform& node) { return Detail::Stops(visitor, node); }, depthFirst);
}

/// The same over each object's first component `T`, or over all of them.
template <class T, std::invocable<T&> Visitor>
Ref<Transform> WalkHierarchy(Transform& start, Visitor visitor, bool depthFirst = true, bool allComponents = false) {
    const auto stopsAtComponent = [&](Transform& node) {
        for (const Ref<T>& component :
             SceneObjectExtensions::EnumerateComponents<T>(node.sceneObject(), allComponents)) {
            if (Detail::Stops(visitor, *component)) return true;
        }
        return false;
    };
    return FindInHierarchy(start, stopsAtComponent, depthFirst);
}

/// The first of exactly that name, depth first.
Ref<Transform> FindRecursive(Transform& start, std::string_view name, bool includeSelf = true);

/// The first descendant whose name contains `part`. A `part` with a slash is looked for in paths instead, which begin
/// with the start's name and end with a slash.
Ref<Transform> FindPartial(Transform& start, std::string_view part, bool depthFirst = false);

/// The names from just below `root` down to the transform, joined by slashes; none when `root` is not above it.
std::optional<std::string> GetHierarchyPath(const Transform& transform, const Ref<Transform>& root = nullptr);

/// An unset parent stands for the scene, which is above everything.
bool HasParent(const Transform& transform, const Ref<Transform>& parent, bool checkSelf = false);

/// The app has no editor in which anything could be selected.
constexpr bool IsSelectedInHierarchy(const Transform& /*transform*/, bool /*checkSelf*/ = true) { return false; }

// An unset `other` stands for the world.
Matrix4 GetLocalToObjectMatrix(const Transform& transform, const Ref<Transform>& other);
Matrix4 GetObjectToLocalMatrix(const Transform& transform, const Ref<Transform>& other);

Matrix4 GetLocalToParentMatrix(const Transform& transform);
Matrix4 GetParentToLocalMatrix(const Transform& transform);

void RecursiveSetLayer(Transform& transform, int layer);
/// Throws std::invalid_argument for a name that no layer has.
void RecursiveSetLayer(Transform& transform, std::string_view layerName);
void RecursiveSetTag(Transform& transform, const std::string& tag);

/// Moves the transform under the parent, and gives it this local pose.
void ResetToParent(Transform& transform, const Ref<Transform>& parent, Vector3 position, const Quaternion& rotation,
                   Vector3 scale);
void ResetToParent(Transform& transform, const Ref<Transform>& parent, Vector3 position = Vector3(0),
                   Vector3 scale = Vector3(1));

/// Measures all that the subtree shows, in the transform's own space, by vertices or else by the corners of boxes.
/// Returns the number of points; with none, `bounds` stays as it is.
int UpdateBounds(const Transform& transform, Bounds& bounds, bool useVertices = true, bool includeSelf = true);
/// The same in the space that `matrix` takes the world to.
int UpdateBounds(const Transform& transform, const Matrix4& matrix, Bounds& bounds, bool useVertices = true,
                 bool includeSelf = true);
/// Adds to a box that holds `count` points already.
void UpdateBounds(const Transform& transform, const Matrix4& matrix, Bounds& bounds, int& count,
                  bool useVertices = true, bool includeSelf = true);

}  // namespace Tavo::ToolKit::TransformExtensions
