/*
 * Moves an object after its lead in the late step, either by repeating the lead's local movement
 * or by acting as its child. The data method supplies the lead and four rest matrices, which
 * SavePositions records from the poses of that moment. ConnectAsCopy and ConnectAsParent compare
 * the lead's present matrix with them, weight the difference and write the follower's transform.
 */
#include "scenario/animator_tools/follower.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {
namespace {

// A template because Follower inherits these fields and lists them in its own description too.
template <class T>
void DescribeLead(Type<T>& type) {
    type.Field("leadTransform", &FollowData::leadTransform)
        .Field("leadMatrixDefault", &FollowData::leadMatrixDefault)
        .Field("myMatrixDefault", &FollowData::myMatrixDefault)
        .Field("leadLocalMatrixDefault", &FollowData::leadLocalMatrixDefault)
        .Field("myLocalMatrixDefault", &FollowData::myLocalMatrixDefault);
}

}  // namespace

void FollowData::Describe(Type<FollowData>& type) { DescribeLead(type); }

// Needs leadTransform to be set. The local matrices serve the position and rotation of
// ConnectAsCopy; the world ones serve ConnectAsParent and CopyScale.
void FollowData::SavePositions(const Transform& follower) {
    leadMatrixDefault = leadTransform->LocalToWorld();
    myMatrixDefault = follower.LocalToWorld();
    leadLocalMatrixDefault = TransformExtensions::GetLocalToParentMatrix(*leadTransform);
    myLocalMatrixDefault = TransformExtensions::GetLocalToParentMatrix(follower);
}

void FollowerBase::Describe(Type<FollowerBase>& type) {
    type.Field("connectionType", &FollowerBase::connectionType)
        .Field("positionFollowWeight", &FollowerBase::positionFollowWeight)
        .Field("rotationFollowWeight", &FollowerBase::rotationFollowWeight)
        .Field("scaleFollowWeight", &FollowerBase::scaleFollowWeight);
}

void FollowerBase::EachFrameLate() {
    if (connectionType == ConnectionType::CopyMovement) ConnectAsCopy();
    if (connectionType == ConnectionType::ConnectAsChild) ConnectAsParent();
}

const FollowData* FollowerBase::LivingLead() const { return data() && data()->leadTransform ? data() : nullptr; }

void FollowerBase::ConnectAsCopy() {
    const FollowData* rest = LivingLead();
    if (!rest) return;
    const Matrix4 lead = TransformExtensions::GetLocalToParentMatrix(*rest->leadTransform);
    // A lead that rests at x = 2 and stands at 5 has moved 3; with a weight of 0.5, a follower
    // resting at 10 goes to 11.5.
    const Vector3 moved = ExtractPosition(lead) - ExtractPosition(rest->leadLocalMatrixDefault);
    transform().SetLocalPosition(ExtractPosition(rest->myLocalMatrixDefault) + moved * positionFollowWeight);
    CopyScale(lead);
    transform().SetLocalRotation(FollowedRotation(rest->myLocalMatrixDefault, rest->leadLocalMatrixDefault, lead));
}

void FollowerBase::ConnectAsParent() {
    const FollowData* rest = LivingLead();
    if (!rest) return;
    const Matrix4 lead = rest->leadTransform->LocalToWorld();
    const Vector3 restPosition = ExtractPosition(rest->myMatrixDefault);
    // Negated angles undo the rest rotation exactly when it is about z alone, as in flat scenes.
    const Vector3 offset = FromEuler(-ExtractRotation(rest->leadMatrixDefault)) *
                           (restPosition - ExtractPosition(rest->leadMatrixDefault));
    // With the lead resting at (1, 0), turned 90 degrees about z, and the follower at (1, 2), the
    // offset is (2, 0). If the unscaled lead turns on to 180 degrees, the goal is (-1, 0).
    transform().SetPosition(CustomLerp(restPosition, MultiplyPoint(lead, offset), positionFollowWeight));
    CopyScale(lead);
    transform().SetRotation(FollowedRotation(rest->myMatrixDefault, rest->leadMatrixDefault, lead));
}

void FollowerBase::CopyScale(const Matrix4& leadMatrix) {
    const FollowData* rest = data();
    if (!rest) return;
    const Vector3 restScale = ExtractScale(rest->myMatrixDefault);
    const Vector3 inherited = transform().Parent() ? transform().Parent()->WorldScale() : Vector3(1);
    // Without a parent, a rest scale of 2 and a lead grown from 1 to 3 give a target of 6, and 4
    // at a weight of 0.5.
    const Vector3 target =
        Divide(Divide(restScale * ExtractScale(leadMatrix), ExtractScale(rest->leadMatrixDefault)), inherited);
    transform().SetLocalScale(CustomLerp(restScale, target, scaleFollowWeight));
}

Quaternion FollowerBase::FollowedRotation(const Matrix4& myRest, const Matrix4& leadRest, const Matrix4& lead) const {
    return FromEuler(ExtractRotation(myRest) +
                     (ExtractRotation(lead) - ExtractRotation(leadRest)) * rotationFollowWeight);
}

// A column's length has no sign, so an axis scaled by -2 reads as 2.
Vector3 FollowerBase::ExtractScale(const Matrix4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Vector3 FollowerBase::Divide(Vector3 a, Vector3 b) {
    const auto finite = [](float quotient) { return std::isfinite(quotient) ? quotient : 0; };
    return {finite(a.x / b.x), finite(a.y / b.y), finite(a.z / b.z)};
}

// From 170 to -170 degrees the raw difference is -340, which becomes 20, so halfway lies at 180
// and not at 0.
Quaternion FollowerBase::CustomLerp(const Quaternion& a, const Quaternion& b, float factor) {
    return FromEuler(ToEuler(a) + V3Abs180(ToEuler(b) - ToEuler(a)) * factor);
}

float FollowerBase::FloatAbs180(float degrees) {
    // The remainder keeps the sign of the angle: 190 ends as -170, -350 as 10, and 540 as 180.
    const float withinTurn = std::fmod(degrees, 360.0f);
    return std::abs(withinTurn) > 180 ? withinTurn - std::copysign(360.0f, withinTurn) : withinTurn;
}

void Follower::Describe(Type<Follower>& type) { DescribeLead(type.Base<FollowerBase>()); }

void Follower::DebugMatrix(const Matrix4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        if (row > 0) text += "\n ";
        // The matrix is indexed by column first, so the text still reads row by row.
        for (int column = 0; column < 4; ++column) text += ToText(matrix[column][row]) + ' ';
    }
    EngineLog::Info(text);
}

void MultipleFollower::Describe(Type<MultipleFollower>& type) {
    type.Base<FollowerBase>()
        .Field("followIndex", &MultipleFollower::followIndex)
        .Field("followData", &MultipleFollower::followData);
}

// An index out of range gives null, which leaves the object where it is. The pointer goes into the
// vector, so it must not be kept across a change of followData's size.
const FollowData* MultipleFollower::data() const {
    return followIndex >= 0 && followIndex < std::ssize(followData) ? &followData[followIndex] : nullptr;
}

}  // namespace Tavo::ToolKit
