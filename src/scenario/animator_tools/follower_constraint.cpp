#include "scenario/animator_tools/follower_constraint.h"

#include <cmath>

namespace Tavo::ToolKit::AnimatorsTools {
namespace {

constexpr float DegreesPerRadian = 57.29578f;

Matrix4 InParentOf(const Transform& transform, const Matrix4& local) {
    return transform.Parent() ? transform.Parent()->LocalToWorld() * local : local;
}

/// One frame's weighted sum of the changes that a constraint's targets ask for.
class Accumulator {
public:
    explicit Accumulator(const FollowerConstraint& constraint)
        : follower(constraint),
          mainWeights(constraint.TotalWeight * Vector3(constraint.UpdatePosition ? constraint.PositionWeight : 0,
                                                       constraint.UpdateRotation ? constraint.RotationWeight : 0,
                                                       constraint.UpdateScale ? constraint.ScaleWeight : 0)) {}

    /// Answers whether the target counts at all.
    bool SetWeights(const TargetInfo& target) {
        weights = mainWeights * Vector3(target.PositionWeight, target.RotationWeight, target.ScaleWeight) *
                  target.TotalWeight;
        return weights != Vector3(0);
    }

    /// The rotation is a turn by `degrees` about `axis`.
    void Add(Vector3 position, Vector3 axis, float degrees, Vector3 scale) {
        if (weights.x != 0) offset.position += position * weights.x;
        if (weights.y != 0 && axis != Vector3(0))
            offset.rotation *= FromAngleAxis(degrees * weights.y, axis / glm::length(axis));
        if (weights.z != 0) offset.scale *= 1.0f + (scale - 1.0f) * Clamp01(weights.z);
    }

    /// The rotation takes the shorter way.
    void Add(const Pose& change) {
        const auto [axis, radians] = PoseState::ToAxisAngle(change.rotation);
        Add(change.position, axis, radians * DegreesPerRadian, change.scale);
    }

    /// A channel whose sum is not finite gets its initial value.
    void Apply() const {
        Transform& transform = follower.transform();
        const Quaternion& turn = offset.rotation;
        if (follower.UpdatePosition) {
            transform.SetLocalPosition(follower.InitialPosition +
                                       (IsFinite(offset.position) ? offset.position : Vector3(0)));
        }
        if (follower.UpdateRotation) {
            transform.SetLocalRotation(follower.InitialRotation *
                                       (IsFinite({turn.x, turn.y, turn.z + turn.w}) ? turn : NoRotation));
        }
        if (follower.UpdateScale)
            transform.SetLocalScale(follower.InitialScale * (IsFinite(offset.scale) ? offset.scale : Vector3(1)));
    }

private:
    static bool IsFinite(Vector3 value) {
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    }

    const FollowerConstraint& follower;
    /// Of position, rotation and scale: the constraint's own, and those of the target in hand.
    Vector3 mainWeights;
    Vector3 weights{0};
    Pose offset;
};

}  // namespace

Pose Pose::Of(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

void Pose::ApplyTo(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

Pose Pose::RelativeTo(const Pose& origin) const {
    return {position - origin.position, Inverse(origin.rotation) * rotation, scale / origin.scale};
}

// TargetInfo

void TargetInfo::Describe(Type<TargetInfo>& type) {
    type.Field("Target", &TargetInfo::Target)
        .Field("TotalWeight", &TargetInfo::TotalWeight)
        .Field("PositionWeight", &TargetInfo::PositionWeight)
        .Field("RotationWeight", &TargetInfo::RotationWeight)
        .Field("ScaleWeight", &TargetInfo::ScaleWeight)
        .Field("TargetPosition", &TargetInfo::TargetPosition)
        .Field("TargetRotation", &TargetInfo::TargetRotation)
        .Field("TargetScale", &TargetInfo::TargetScale)
        .Field("FollowerMatrix", &TargetInfo::FollowerMatrix);
}

Matrix4 TargetInfo::TargetMatrixWorld() const { return Target ? InParentOf(*Target, TargetMatrix()) : Matrix4(0); }

Matrix4 TargetInfo::FollowerMatrixWorld() const {
    return Target ? Target->LocalToWorld() * FollowerMatrix : FollowerMatrix;
}

Pose TargetInfo::GetChildPose(const Ref<Transform>& parent) const {
    const Matrix4 local = parent ? parent->WorldToLocal() * FollowerMatrixWorld() : FollowerMatrixWorld();
    const Vector3 x = local[0], y = local[1], z = local[2];
    const Vector3 normal = glm::cross(x, y);
    // A mirrored placement keeps a negative z scale.
    const float handedness = glm::dot(normal, z) < 0 ? -1 : 1;
    return {.position = local[3],
            .rotation = glm::dot(normal, normal) > 0 ? LookRotation(z * handedness, y) : NoRotation,
            .scale = {glm::length(x), glm::length(y), glm::length(z) * handedness}};
}

Pose TargetInfo::GetRelativePose(const FollowerConstraint& follower) const {
    if (Target == &follower.transform()) return {};
    if (follower.RelationType == RelationType::Child) {
        return GetChildPose(follower.transform().Parent()).RelativeTo(follower.InitialPose());
    }
    return follower.RelationType == RelationType::Imitator && Target ? Pose::Of(*Target).RelativeTo(SavedPose())
                                                                     : Pose();
}

// PoseState

std::pair<Vector3, float> PoseState::ToAxisAngle(Quaternion rotation) {
    if (rotation.w < 0) rotation = -rotation;
    return {{rotation.x, rotation.y, rotation.z}, 2 * std::acos(std::min(rotation.w, 1.0f))};
}

void PoseState::Update(const Ref<Transform>& target, AnimatorsTools::RelationType relation, const Pose& pose) {
    if (target != Target || relation != RelationType) {
        Target = target;
        RelationType = relation;
        Turns = 0;
        Last = pose;
    }
    UpdateAngleAxis(pose.rotation);
    Last = pose;
}

void PoseState::UpdateAngleAxis(const Quaternion& rotation) {
    const auto [lastAxis, lastAngle] = ToAxisAngle(Last.rotation);
    const auto [axis, angle] = ToAxisAngle(rotation);

    // The axis flips whenever the rotation passes a half turn or a whole one.
    if (glm::dot(lastAxis, axis) < 0) {
        const int onwards = Turns & 1 ? -1 : 1;
        if (lastAngle + angle > Pi) {
            Turns += onwards;
        } else if (Turns != 0) {
            Turns -= onwards;
        }
    }
    const bool isOdd = Turns & 1;
    Axis = isOdd ? -axis : axis;
    Angle = ((isOdd ? std::abs(Pi - angle) : angle) + static_cast<float>(Turns) * Pi) * DegreesPerRadian;
}

// FollowerConstraint

void FollowerConstraint::Describe(Type<FollowerConstraint>& type) {
    using Self = FollowerConstraint;
    type.Field("RelationType", &Self::RelationType)
        .Field("UpdatePosition", &Self::UpdatePosition)
        .Field("UpdateRotation", &Self::UpdateRotation)
        .Field("UpdateScale", &Self::UpdateScale)
        .Field("SmoothRotation", &Self::SmoothRotation)
        .Field("TotalWeight", &Self::TotalWeight)
        .Field("PositionWeight", &Self::PositionWeight)
        .Field("RotationWeight", &Self::RotationWeight)
        .Field("ScaleWeight", &Self::ScaleWeight)
        .Field("TargetInfos", &Self::TargetInfos)
        .Field("InitialPosition", &Self::InitialPosition)
        .Field("InitialRotation", &Self::InitialRotation)
        .Field("InitialScale", &Self::InitialScale);
}

bool FollowerConstraint::IsDriven() const {
    return !TargetInfos.empty() && RelationType != RelationType::None &&
           (UpdatePosition || UpdateRotation || UpdateScale);
}

Matrix4 FollowerConstraint::InitialMatrixWorld() const { return InParentOf(transform(), InitialMatrix()); }

void FollowerConstraint::EachFrameLate() {
    TrackRotations();
    if (!IsDriven()) return;

    Accumulator accumulator(*this);
    for (size_t i = 0; i < TargetInfos.size(); ++i) {
        if (TargetInfos[i].Target == &transform() || !accumulator.SetWeights(TargetInfos[i])) continue;
        if (SmoothRotation) {
            const PoseState& state = poseStates[i];
            accumulator.Add(state.Last.position, state.Axis, state.Angle, state.Last.scale);
        } else {
            accumulator.Add(TargetInfos[i].GetRelativePose(*this));
        }
    }
    accumulator.Apply();
}

void FollowerConstraint::TrackRotations() {
    poseStates.resize(SmoothRotation ? TargetInfos.size() : 0);
    for (size_t i = 0; i < poseStates.size(); ++i) {
        poseStates[i].Update(TargetInfos[i].Target, RelationType, TargetInfos[i].GetRelativePose(*this));
    }
}

void FollowerConstraint::Reset() {
    if (TargetInfos.empty()) TargetInfos.emplace_back();
    SavePose();
}

void FollowerConstraint::SavePose() {
    InitialPosition = transform().LocalPosition();
    InitialRotation = transform().LocalRotation();
    InitialScale = transform().LocalScale();
}

void FollowerConstraint::SavePose(int index) {
    TargetInfo* info = TargetAt(index);
    if (!info) return;
    const Pose pose = info->Target ? Pose::Of(*info->Target) : Pose();
    info->TargetPosition = pose.position;
    info->TargetRotation = pose.rotation;
    info->TargetScale = pose.scale;
    info->FollowerMatrix = (info->Target ? info->Target->WorldToLocal() : Matrix4(1)) * transform().LocalToWorld();
}

void FollowerConstraint::SnapPose() {
    InitialPose().ApplyTo(transform());
    if (IsDriven() && IsActiveAndEnabled()) TotalWeight = 0;
}

void FollowerConstraint::SnapPose(int index) {
    const TargetInfo* info = TargetAt(index);
    if (!info || RelationType == RelationType::None) return;
    if (RelationType == RelationType::Child) {
        info->GetChildPose(transform().Parent()).ApplyTo(transform());
    } else {
        if (info->Target) info->SavedPose().ApplyTo(*info->Target);
        InitialPose().ApplyTo(transform());
    }
    SnapWeight(index);
}

void FollowerConstraint::SnapWeight(int index) {
    TargetInfo* chosen = TargetAt(index);
    if (!chosen || !IsDriven() || !IsActiveAndEnabled()) return;
    TotalWeight = PositionWeight = RotationWeight = ScaleWeight = 1;
    for (TargetInfo& info : TargetInfos) info.TotalWeight = 0;
    chosen->TotalWeight = chosen->PositionWeight = chosen->RotationWeight = chosen->ScaleWeight = 1;
}

}  // namespace Tavo::ToolKit::AnimatorsTools
