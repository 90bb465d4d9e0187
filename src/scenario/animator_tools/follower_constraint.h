#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo::ToolKit::AnimatorsTools {

class FollowerConstraint;

/// How targets drive an object: it repeats their local motion, or moves as if it were their child.
enum class RelationType { None, Imitator, Child };
TAVO_ENUM(RelationType, None, Imitator, Child)

/// A local position, rotation and scale, or a change of them.
struct Pose {
    static Pose Of(const Transform& transform);
    void ApplyTo(Transform& transform) const;
    Matrix4 ToMatrix() const { return Trs(position, rotation, scale); }
    /// The change that leads from `origin` here.
    Pose RelativeTo(const Pose& origin) const;

    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};
};

/// One target of a constraint, with its weights and the poses that were saved for it.
struct TargetInfo {
    static void Describe(Type<TargetInfo>& type);
    static Vector3 Divide(Vector3 a, Vector3 b) { return a / b; }

    Pose SavedPose() const { return {TargetPosition, TargetRotation, TargetScale}; }
    Matrix4 TargetMatrix() const { return SavedPose().ToMatrix(); }
    /// All zeros without a target.
    Matrix4 TargetMatrixWorld() const;
    Matrix4 FollowerMatrixWorld() const;

    /// The pose under `parent` at which the follower keeps its saved place relative to the target.
    Pose GetChildPose(const Ref<Transform>& parent) const;
    /// What this target asks of the follower, as a change from its initial pose.
    Pose GetRelativePose(const FollowerConstraint& follower) const;

    Ref<Transform> Target;
    float TotalWeight = 1;
    float PositionWeight = 1;
    float RotationWeight = 1;
    float ScaleWeight = 1;
    Vector3 TargetPosition{0};
    Quaternion TargetRotation = NoRotation;
    Vector3 TargetScale{1};
    /// The follower's saved pose in the target's space.
    Matrix4 FollowerMatrix{1};
};

/// Tracks one target's rotation as an angle that goes on past half a turn, so that a share of it can be taken.
struct PoseState {
    /// The axis is not normalised, and the angle is in radians from 0 to pi.
    static std::pair<Vector3, float> ToAxisAngle(Quaternion rotation);
    /// Another target or relation starts the tracking afresh.
    void Update(const Ref<Transform>& target, AnimatorsTools::RelationType relation, const Pose& pose);

    Ref<Transform> Target;
    AnimatorsTools::RelationType RelationType = AnimatorsTools::RelationType::None;
    Pose Last;
    /// The half turns that are added to the angle.
    int Turns = 0;
    Vector3 Axis{0};
    /// In degrees.
    float Angle = 0;

private:
    void UpdateAngleAxis(const Quaternion& rotation);
};

/// Drives its object's local pose, in each late step, by the weighted sum of what its targets ask for.
class FollowerConstraint : public Component {
public:
    static void Describe(Type<FollowerConstraint>& type);

    bool IsDriven() const;
    Pose InitialPose() const { return {InitialPosition, InitialRotation, InitialScale}; }
    Matrix4 InitialMatrix() const { return InitialPose().ToMatrix(); }
    Matrix4 InitialMatrixWorld() const;

    // For setting a constraint up. An index outside the targets is ignored.

    /// Makes sure that there is a target entry, and saves the present pose.
    void Reset();
    void SavePose();
    void SavePose(int index);
    /// Returns to the initial pose, and stays there until `TotalWeight` is raised.
    void SnapPose();
    /// Returns to the poses saved for that target, and lets it alone drive.
    void SnapPose(int index);
    void SnapWeight(int index);

    AnimatorsTools::RelationType RelationType = AnimatorsTools::RelationType::None;
    bool UpdatePosition = true;
    bool UpdateRotation = true;
    bool UpdateScale = true;
    /// Weights take a share of the tracked angle instead of the shortest turn.
    bool SmoothRotation = true;
    float TotalWeight = 1;
    float PositionWeight = 1;
    float RotationWeight = 1;
    float ScaleWeight = 1;
    std::vector<TargetInfo> TargetInfos;
    Vector3 InitialPosition{0};
    Quaternion InitialRotation = NoRotation;
    Vector3 InitialScale{1};

private:
    void EachFrameLate() override;
    void TrackRotations();
    TargetInfo* TargetAt(int index) {
        return index >= 0 && index < std::ssize(TargetInfos) ? &TargetInfos[index] : nullptr;
    }

    std::vector<PoseState> poseStates;
};

}  // namespace Tavo::ToolKit::AnimatorsTools
