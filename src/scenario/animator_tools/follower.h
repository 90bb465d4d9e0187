#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// How a follower takes on its lead's motion: the local movement, or as if it were the lead's child.
enum class ConnectionType { None, CopyMovement, ConnectAsChild };
TAVO_ENUM(ConnectionType, None, CopyMovement, ConnectAsChild)

/// A lead, with its own and the follower's rest pose in the world and in their parents.
struct FollowData {
    static void Describe(Type<FollowData>& type);
    /// Takes the present poses as the rest poses.
    void SavePositions(const Transform& follower);

    Ref<Transform> leadTransform;
    Matrix4 leadMatrixDefault{0};
    Matrix4 myMatrixDefault{0};
    Matrix4 leadLocalMatrixDefault{0};
    Matrix4 myLocalMatrixDefault{0};
};

/// Base of the followers. Nothing accumulates: each late step works the pose out from the rest poses, the lead's
/// present pose and three weights.
class FollowerBase : public Component {
public:
    static void Describe(Type<FollowerBase>& type);

    // Each does nothing without a lead.
    void ConnectAsCopy();
    void ConnectAsParent();
    void CopyScale(const Matrix4& leadMatrix);

    static Vector3 ExtractPosition(const Matrix4& matrix) { return matrix[3]; }
    /// As Euler angles.
    static Vector3 ExtractRotation(const Matrix4& matrix) { return ToEuler(LookRotation(matrix[2], matrix[1])); }
    static Vector3 ExtractScale(const Matrix4& matrix);
    /// A quotient that is not finite becomes 0.
    static Vector3 Divide(Vector3 a, Vector3 b);
    /// Not clamped.
    static Vector3 CustomLerp(Vector3 a, Vector3 b, float factor) { return a + (b - a) * factor; }
    /// Each Euler angle takes the shorter way.
    static Quaternion CustomLerp(const Quaternion& a, const Quaternion& b, float factor);
    static Vector3 V3Abs180(Vector3 angles) {
        return {FloatAbs180(angles.x), FloatAbs180(angles.y), FloatAbs180(angles.z)};
    }
    /// Into -180 to 180, both included.
    static float FloatAbs180(float degrees);

    ConnectionType connectionType = ConnectionType::None;
    float positionFollowWeight = 0;
    float rotationFollowWeight = 0;
    float scaleFollowWeight = 1;

private:
    void EachFrameLate() override;

    /// Null when there is none.
    virtual const FollowData* data() const = 0;
    const FollowData* LivingLead() const;
    Quaternion FollowedRotation(const Matrix4& myRest, const Matrix4& leadRest, const Matrix4& lead) const;
};

/// Follows one lead.
class Follower : public FollowerBase, public FollowData {
public:
    static void Describe(Type<Follower>& type);
    static void DebugMatrix(const Matrix4& matrix);

    void SavePositions() { FollowData::SavePositions(transform()); }

private:
    const FollowData* data() const override { return this; }
};

/// Follows the chosen one of several leads.
class MultipleFollower : public FollowerBase {
public:
    static void Describe(Type<MultipleFollower>& type);

    void SavePositions(int index) { followData.at(index).SavePositions(transform()); }
    const FollowData* data() const override;

    int followIndex = 0;
    std::vector<FollowData> followData;
};

}  // namespace Tavo::ToolKit
