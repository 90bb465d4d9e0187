#pragma once

#include <memory>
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
    static void Describe(Type<PoseState>& type);
    /// The axis is not normalised, and the angle is in radians from 0 to pi.
    static std::pair<Vector3, float> ToAxisAngle(Quaternion rotation);

    /// Another target or relation starts the tracking afresh.
    void Update(const Ref<Transform>& target, AnimatorsTools::RelationType relation, Vector3 position,
                Quaternion rotation, Vector3 scale);
    /// Counts the half turns passed since the rotation of the last frame; leaves the angle in radians.
    void UpdateAngleAxis(const Quaternion& rotation);

    Ref<Transform> Target;
    AnimatorsTools::RelationType RelationType = AnimatorsTools::RelationType::None;
    /// The change that the target asked for in the last frame.
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};
    /// The half turns that are added to the angle.
    int Turns = 0;
    Vector3 Axis{0};
    /// In degrees.
    float Angle = 0;
};

/// One frame's weighted sum of the changes that a constraint's targets ask for.
class Accumulator {
public:
    explicit Accumulator(FollowerConstraint& follower) : follower(follower) {}

    /// Clears the sums, and answers whether any channel of the constraint has weight.
    bool Begin();
    /// Answers whether the target counts for any channel.
    bool SetWeights(const TargetInfo& targetInfo);
    /// The rotation takes the shorter way.
    void Add(Vector3 position, const Quaternion& rotation, Vector3 scale);
    /// The rotation is a turn by `angle` degrees about `axis`, which need not be of unit length.
    void Add(Vector3 position, Vector3 axis, float angle, Vector3 scale);
    /// Writes every channel that the constraint updates; one whose sum is not finite gets its initial value.
    void Apply();

    static bool IsFinite(Vector3 value);
    static bool IsFinite(const Quaternion& value);

private:
    FollowerConstraint& follower;
    Vector3 offsetPosition{0};
    Quaternion offsetRotation = NoRotation;
    Vector3 offsetScale{1};
    float positionWeightMain = 0;
    float rotationWeightMain = 0;
    float scaleWeightMain = 0;
    float positionWeight = 0;
    float rotationWeight = 0;
    float scaleWeight = 0;
    bool processPosition = false;
    bool processRotation = false;
    bool processScale = false;
};

/// Drives its object's local pose, in each late step, by the weighted sum of what its targets ask for.
class FollowerConstraint : public Component {
public:
    static void Describe(Type<FollowerConstraint>& type);

    /// Its own transform, looked up again whenever the one kept is gone.
    Transform& CachedTransform();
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
    Ref<Transform> cachedTransform;
    std::unique_ptr<Accumulator> accumulator;
};

}  // namespace Tavo::ToolKit::AnimatorsTools
