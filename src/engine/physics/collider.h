#pragma once

#include <optional>

#include "engine/core/active_list.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"

namespace Tavo {

class Collider2D;
class Collider3D;

/// Where a ray met a collider in space; tests false for a miss.
struct RayHit3D {
    Ref<Collider3D> collider;
    Ref<Transform> transform;
    float distance = 0;
    Vector3 point{0};
    Vector2 textureCoordinate{0};  ///< Of a mesh collider only.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Where a ray met a flat collider; tests false for a miss.
struct RayHit2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    float distance = 0;
    Vector2 point{0};

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// A shape that casts can find while it is enabled. Colliders never move or push anything.
class Collider : public Component {
public:
    /// The upright box round the shape.
    virtual Bounds WorldBounds() const = 0;

protected:
    ListSlot slot;
};

/// A surface in space, met from either side.
class Collider3D : public Collider {
public:
    /// Casts a ray of the world at this collider alone, enabled or not.
    RayHit3D Cast(const Ray& ray, float maxDistance = Infinity);

    static ActiveList<Collider3D>& AllEnabled();

protected:
    /// The nearest point of the surface along a ray.
    struct Contact {
        float distance;
        Vector2 textureCoordinate{0};
    };

    virtual std::optional<Contact> FindContact(const Ray& ray) const = 0;

    void WhenEnabled() override { AllEnabled().Add(*this, slot); }
    void WhenDisabled() override { AllEnabled().Remove(slot); }
};

/// An area of the x-y plane, lying at its object's z.
class Collider2D : public Collider {
public:
    static void Describe(Type<Collider2D>& type);

    /// Casts a ray of the world at this collider alone, enabled or not.
    RayHit2D Cast(const Ray2D& ray, float maxDistance = Infinity);
    bool Contains(Vector2 worldPoint) const { return DistanceAlong({worldPoint, Vector2(0)}).has_value(); }

    static ActiveList<Collider2D>& AllEnabled();

    /// Of the shape from its object's origin, in local units.
    Vector2 offset{0};

protected:
    virtual std::optional<float> DistanceAlong(const Ray2D& ray) const = 0;

    /// The place in the world of a point of the shape.
    Vector2 ToWorld(Vector2 point) const;

    void WhenEnabled() override { AllEnabled().Add(*this, slot); }
    void WhenDisabled() override { AllEnabled().Remove(slot); }
};

}  // namespace Tavo
