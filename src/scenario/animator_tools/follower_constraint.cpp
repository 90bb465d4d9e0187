/*
 * Works out an object's local pose from its saved initial pose and the changes that weighted
 * targets ask for. In each late step, TrackRotations first brings the pose states in line with the
 * targets; the accumulator then clears its sums, takes each target's weights and change, and
 * writes the result over the initial pose. GetRelativePose turns either relation into the same
 * kind of change, so the accumulator need not know which one is in use. The poses it compares come
 * from the two SavePose methods, and the snap methods return to them.
 */
#include "scenario/animator_tools/follower_constraint.h"

#include <cmath>
#include <tuple>

#include "engine/core/type.h"

namespace Tavo::ToolKit::AnimatorsTools {
namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float TwoPi = 6.2831855f;

// Without a parent, local space is world space and the matrix stands as it is.
Matrix4 InParentOf(const Transform& transform, const Matrix4& local) {
    return transform.Parent() ? transform.Parent()->LocalToWorld() * local : local;
}

}  // namespace

Pose Pose::Of(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

void Pose::ApplyTo(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

// Matches the way Apply puts a change back: position is added, rotation multiplied on the right,
// scale multiplied. From 30 to 75 degrees about one axis gives 45, and from scale 2 to 3 gives
// 1.5.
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
    // Where a child of the target would be now. Without a target, SavePose stores the follower's
    // world matrix itself, so it is returned unchanged and the place stays fixed in the world.
    return Target ? Target->LocalToWorld() * FollowerMatrix : FollowerMatrix;
}

Pose TargetInfo::GetChildPose(const Ref<Transform>& parent) const {
    const Matrix4 local = parent ? parent->WorldToLocal() * FollowerMatrixWorld() : FollowerMatrixWorld();
    const Vector3 x = local[0], y = local[1], z = local[2];
    const Vector3 normal = glm::cross(x, y);
    // A mirrored placement keeps a negative z scale.
    const float handedness = glm::dot(normal, z) < 0 ? -1 : 1;
    // With x = (1, 0, 0), y = (0, 1, 0) and z = (0, 0, -2), the normal points against z, so the
    // scale is (1, 1, -2) and the rotation is none. Where x or y has no length, or both lie on one
    // line, no rotation can be read and NoRotation stands in.
    return {.position = local[3],
            .rotation = glm::dot(normal, normal) > 0 ? LookRotation(z * handedness, y) : NoRotation,
            .scale = {glm::length(x), glm::length(y), glm::length(z) * handedness}};
}

Pose TargetInfo::GetRelativePose(const FollowerConstraint& follower) const {
    // An object that targets itself would feed its own result back, so it asks for no change.
    if (Target == &follower.transform()) return {};
    if (follower.RelationType == RelationType::Child) {
        return GetChildPose(follower.transform().Parent()).RelativeTo(follower.InitialPose());
    }
    // The change is measured on the target, from its saved pose to its present one, and later
    // applied to the follower's own initial pose.
    return follower.RelationType == RelationType::Imitator && Target ? Pose::Of(*Target).RelativeTo(SavedPose())
                                                                     : Pose();
}

// PoseState

void PoseState::Describe(Type<PoseState>& type) {
    type.Field("Target", &PoseState::Target)
        .Field("RelationType", &PoseState::RelationType)
        .Field("Position", &PoseState::Position)
        .Field("Rotation", &PoseState::Rotation)
        .Field("Scale", &PoseState::Scale)
        .Field("Turns", &PoseState::Turns)
        .Field("Axis", &PoseState::Axis)
        .Field("Angle", &PoseState::Angle);
}

std::pair<Vector3, float> PoseState::ToAxisAngle(Quaternion rotation) {
    // A quaternion and its negative are the same rotation; a positive w picks the turn of at most
    // pi. 270 degrees about z comes out as 90 about -z.
    if (rotation.w < 0) rotation = -rotation;
    // Rounding may push w just past 1, where the arc cosine has no value.
    return {{rotation.x, rotation.y, rotation.z}, 2 * std::acos(std::min(rotation.w, 1.0f))};
}

void PoseState::Update(const Ref<Transform>& target, AnimatorsTools::RelationType relation, Vector3 position,
                       Quaternion rotation, Vector3 scale) {
    if (target == Target && relation == RelationType) {
        // Compares with the Rotation of the last call, so it must run before that field is
        // overwritten below.
        UpdateAngleAxis(rotation);
    } else {
        Target = target;
        RelationType = relation;
        Turns = 0;
        std::tie(Axis, Angle) = ToAxisAngle(rotation);
    }
    Position = position;
    Rotation = rotation;
    Scale = scale;
    // Both branches leave radians, so the change to degrees is made once, here.
    Angle *= DegreesPerRadian;
}

void PoseState::UpdateAngleAxis(const Quaternion& rotation) {
    const auto [lastAxis, lastAngle] = ToAxisAngle(Rotation);
    const auto [axis, angle] = ToAxisAngle(rotation);

    // The axis flips whenever the rotation passes a half turn or a whole one.
    if (glm::dot(lastAxis, axis) < 0) {
        // At an odd count the measured axis is opposite to the tracked one, so the same crossing
        // counts the other way.
        const int onwards = Turns & 1 ? -1 : 1;
        // True when the two angles add up to more than pi, which means a half turn was passed;
        // otherwise the rotation passed a whole turn. This holds while the rotation moves by less
        // than half a turn between frames. From 170 to 190 degrees both measure 170, their sum is
        // 340, and Turns goes from 0 to 1.
        if (const float both = lastAngle + angle; both > TwoPi - both) {
            Turns += onwards;
        } else if (Turns != 0) {
            // From 350 to 370 degrees both measure 10, and Turns goes from 1 to 2. At zero turns
            // nothing is counted: the axis flips and the angle grows again from 0.
            Turns -= onwards;
        }
    }
    const bool isOdd = Turns & 1;
    Axis = isOdd ? -axis : axis;
    // At 190 degrees the measured angle is 170 and Turns is 1, so this gives 10 + 180. At 370 it
    // is 10 with Turns at 2, which gives 10 + 360.
    Angle = (isOdd ? std::abs(Pi - angle) : angle) + static_cast<float>(Turns) * Pi;
}

// Accumulator

bool Accumulator::Begin() {
    // These are the neutral values: if no target adds to them, Apply writes the initial pose.
    offsetPosition = Vector3(0);
    offsetRotation = NoRotation;
    offsetScale = Vector3(1);
    positionWeightMain = follower.UpdatePosition ? follower.PositionWeight * follower.TotalWeight : 0;
    rotationWeightMain = follower.UpdateRotation ? follower.RotationWeight * follower.TotalWeight : 0;
    scaleWeightMain = follower.UpdateScale ? follower.ScaleWeight * follower.TotalWeight : 0;
    return positionWeightMain != 0 || rotationWeightMain != 0 || scaleWeightMain != 0;
}

bool Accumulator::SetWeights(const TargetInfo& targetInfo) {
    if (targetInfo.TotalWeight == 0) return false;
    // Four weights multiply: a constraint at 0.5 and 1 with a target at 1 and 0.5 gives 0.25.
    // Targets are not normalised against each other, so two at full weight both count in full.
    positionWeight = targetInfo.TotalWeight * positionWeightMain * targetInfo.PositionWeight;
    rotationWeight = rotationWeightMain * targetInfo.RotationWeight * targetInfo.TotalWeight;
    scaleWeight = scaleWeightMain * targetInfo.ScaleWeight * targetInfo.TotalWeight;
    processPosition = follower.UpdatePosition && positionWeight != 0;
    processRotation = follower.UpdateRotation && rotationWeight != 0;
    processScale = follower.UpdateScale && scaleWeight != 0;
    return processPosition || processRotation || processScale;
}

void Accumulator::Add(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    // A share of the shorter turn, which may be more than the whole of it.
    const auto [axis, radians] = PoseState::ToAxisAngle(rotation);
    Add(position, axis, radians * DegreesPerRadian, scale);
}

void Accumulator::Add(Vector3 position, Vector3 axis, float angle, Vector3 scale) {
    if (processPosition) offsetPosition += position * positionWeight;
    // Rotations multiply in the order of the targets, so with different axes the order of the list
    // changes the result.
    if (processRotation) offsetRotation *= FromAngleAxis(rotationWeight * angle, axis);
    // The weight moves the factor from 1 towards the scale: 3 at a weight of 0.5 gives 2, and a
    // second such target makes it 4. Unlike the other channels, the share is limited to the range
    // 0 to 1.
    if (processScale) offsetScale *= 1.0f + (scale - 1.0f) * Clamp01(scaleWeight);
}

// A channel that is switched off is not written at all, so other code may drive it. One bad
// component drops the whole sum of its channel, for example when a saved scale of 0 was divided
// by.
void Accumulator::Apply() {
    Transform& transform = follower.CachedTransform();
    if (follower.UpdatePosition) {
        transform.SetLocalPosition(follower.InitialPosition + (IsFinite(offsetPosition) ? offsetPosition : Vector3(0)));
    }
    if (follower.UpdateRotation) {
        transform.SetLocalRotation(follower.InitialRotation * (IsFinite(offsetRotation) ? offsetRotation : NoRotation));
    }
    if (follower.UpdateScale) {
        transform.SetLocalScale(follower.InitialScale * (IsFinite(offsetScale) ? offsetScale : Vector3(1)));
    }
}

bool Accumulator::IsFinite(Vector3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool Accumulator::IsFinite(const Quaternion& value) {
    return IsFinite(Vector3(value.x, value.y, value.z)) && std::isfinite(value.w);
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
        .Field("InitialScale", &Self::InitialScale)
        .Field("poseStates", &Self::poseStates);
}

bool FollowerConstraint::IsDriven() const {
    return !TargetInfos.empty() && RelationType != RelationType::None &&
           (UpdatePosition || UpdateRotation || UpdateScale);
}

Matrix4 FollowerConstraint::InitialMatrixWorld() const { return InParentOf(transform(), InitialMatrix()); }

Transform& FollowerConstraint::CachedTransform() {
    if (!cachedTransform) cachedTransform = transform();
    return *cachedTransform;
}

void FollowerConstraint::EachFrameLate() {
    // Comes before the test below, so turns are still counted while nothing is driven, and
    // poseStates has an entry for each index used in the loop.
    TrackRotations();
    if (!IsDriven()) return;

    if (!accumulator) accumulator = std::make_unique<Accumulator>(*this);
    if (accumulator->Begin()) {
        for (size_t i = 0; i < TargetInfos.size(); ++i) {
            const TargetInfo& info = TargetInfos[i];
            // SetWeights also stores the weights and flags that Add reads, so it must come before
            // Add for the same target.
            if (info.Target == &CachedTransform() || !accumulator->SetWeights(info)) continue;
            if (SmoothRotation) {
                const PoseState& state = poseStates[i];
                accumulator->Add(state.Position, state.Axis, state.Angle, state.Scale);
            } else {
                const Pose change = info.GetRelativePose(*this);
                accumulator->Add(change.position, change.rotation, change.scale);
            }
        }
    }
    // Runs even when Begin finds no weight; the object then returns to its initial pose instead of
    // keeping the last one.
    accumulator->Apply();
}

void FollowerConstraint::TrackRotations() {
    if (!SmoothRotation) {
        // Dropping the states makes the count start from zero turns when smoothing is switched on
        // again.
        poseStates.clear();
        return;
    }
    poseStates.resize(TargetInfos.size());
    for (size_t i = 0; i < poseStates.size(); ++i) {
        // Targets without weight are tracked too, so raising a weight later finds the right number
        // of turns.
        const Pose change = TargetInfos[i].GetRelativePose(*this);
        poseStates[i].Update(TargetInfos[i].Target, RelationType, change.position, change.rotation, change.scale);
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
    // With the target at x = 4 and the follower at 7, neither turned nor scaled, this keeps 3;
    // when the target moves to 10, the follower belongs at 13. The initial pose is not saved here,
    // so a Child relation starts without a jump only if SavePose() was called at the same pose.
    info->FollowerMatrix = (info->Target ? info->Target->WorldToLocal() : Matrix4(1)) * transform().LocalToWorld();
}

void FollowerConstraint::SnapPose() {
    InitialPose().ApplyTo(transform());
    // Unless the weight is cleared, the next late step would apply the targets' changes again.
    if (IsDriven() && IsActiveAndEnabled()) TotalWeight = 0;
}

void FollowerConstraint::SnapPose(int index) {
    const TargetInfo* info = TargetAt(index);
    if (!info || RelationType == RelationType::None) return;
    if (RelationType == RelationType::Child) {
        info->GetChildPose(transform().Parent()).ApplyTo(transform());
    } else {
        // Putting the target back as well makes its change neutral, so the next late step leaves
        // the follower at its initial pose.
        if (info->Target) info->SavedPose().ApplyTo(*info->Target);
        InitialPose().ApplyTo(transform());
    }
    SnapWeight(index);
}

void FollowerConstraint::SnapWeight(int index) {
    TargetInfo* chosen = TargetAt(index);
    if (!chosen || !IsDriven() || !IsActiveAndEnabled()) return;
    TotalWeight = PositionWeight = RotationWeight = ScaleWeight = 1;
    // Runs before the chosen target is set, as it clears that one too. The other targets keep
    // their weights for each channel and lose just their total.
    for (TargetInfo& info : TargetInfos) info.TotalWeight = 0;
    chosen->TotalWeight = chosen->PositionWeight = chosen->RotationWeight = chosen->ScaleWeight = 1;
}

}  // namespace Tavo::ToolKit::AnimatorsTools
