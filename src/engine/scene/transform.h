#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace Tavo {

/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// For a component that places its object relative to the parent, and so must follow a change of parent at once, active
/// or not.
class IPlacedInParent {
public:
    virtual ~IPlacedInParent() = default;
    virtual void PlaceInNewParent(Keep keep) = 0;
};

/// An object's place in the hierarchy and in space. World values are worked out when they are asked for.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Ref<Transform> Parent() const;
    Transform& Root();
    /// Makes the object the parent's last child, or a root for an unset parent. A parent below the object throws.
    void SetParent(const Ref<Transform>& newParent, Keep keep = Keep::WorldPose);
    /// Also true for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    Transform& Child(int index) const;
    /// A snapshot.
    std::vector<Ref<Transform>> Children() const;
    /// Follows names joined by slashes, through inactive objects too; ".." is the parent.
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated object is scaled unevenly from above.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// Moves along, and turns about, the object's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    const Matrix4& LocalToWorld() const {
        if (stale) Refresh();
        return localToWorld;
    }
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 TransformVector(Vector3 local) const { return MultiplyVector(LocalToWorld(), local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }
    Vector3 InverseTransformVector(Vector3 world) const { return MultiplyVector(WorldToLocal(), world); }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    /// Changes whenever the world matrix may have; for those who keep results derived from it.
    std::uint32_t Version() const {
        if (stale) Refresh();
        return version;
    }

private:
    /// A transform goes only with its object.
    void TearDown() override;

    Transform* ParentPointer() const;
    void SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale);
    void MarkStale();
    void Refresh() const;

    Vector3 localPosition{0};
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};
    mutable Matrix4 localToWorld;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace Tavo
