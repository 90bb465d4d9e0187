/*
 * Converts points and directions by way of world space, the two inverse functions undoing the
 * other two when given the same `other`.
 */
#pragma once

#include "engine/scene/component.h"

/// Between a transform's space and that of `other`, or the world's when that is unset. Directions are scaled too.
namespace Tavo::ToolKit::VectorExtensions {

inline Vector3 TransformPoint(const Transform& transform, Vector3 point, const Ref<Transform>& other = nullptr) {
    const Vector3 world = transform.TransformPoint(point);
    // The input is in the transform's space and `other` names the target; without it the world
    // value is the answer.
    return other ? other->InverseTransformPoint(world) : world;
}

inline Vector3 TransformDirection(const Transform& transform, Vector3 direction,
                                  const Ref<Transform>& other = nullptr) {
    const Vector3 world = transform.TransformVector(direction);
    return other ? other->InverseTransformVector(world) : world;
}

inline Vector3 InverseTransformPoint(const Transform& transform, Vector3 point, const Ref<Transform>& other = nullptr) {
    // Here `other` names the space that the point comes from, so it is taken to the world first.
    return transform.InverseTransformPoint(other ? other->TransformPoint(point) : point);
}

inline Vector3 InverseTransformDirection(const Transform& transform, Vector3 direction,
                                         const Ref<Transform>& other = nullptr) {
    return transform.InverseTransformVector(other ? other->TransformVector(direction) : direction);
}

}  // namespace Tavo::ToolKit::VectorExtensions
