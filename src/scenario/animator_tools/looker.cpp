/*
 * Each frame turns a pointer or object position into a goal inside the ellipse and eases the local
 * position towards it. Sightings are kept in the parent's space, so a held target moves along with
 * the parent. WhenStarted must run first: it fixes the home position, the centre and the axis
 * matrices that later frames rely on.
 */
#include "scenario/animator_tools/looker.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::ToolKit {

void Looker::Describe(Type<Looker>& type) {
    type.Field("reactionRange", &Looker::reactionRange)
        .Field("initialOffset", &Looker::initialOffset)
        .Field("axisX", &Looker::axisX)
        .Field("axisY", &Looker::axisY)
        .Field("offsetDependency", &Looker::offsetDependency)
        .Field("lookMode", &Looker::lookMode)
        .Field("lookObject", &Looker::lookObject)
        .Field("lookPosition", &Looker::lookPosition)
        .Field("lookLag", &Looker::lookLag)
        .Field("UseMouseEmulator", &Looker::UseMouseEmulator)
        .Field("residualTime", &Looker::residualTime);
}

Vector3 Looker::TransformPoint(const Ref<Transform>& space, Vector3 point) {
    return space ? space->TransformPoint(point) : point;
}

Vector3 Looker::InverseTransformPoint(const Ref<Transform>& space, Vector3 point) {
    return space ? space->InverseTransformPoint(point) : point;
}

Vector3 Looker::TransformDirection(const Ref<Transform>& space, Vector3 direction) {
    return space ? space->TransformVector(direction) : direction;
}

Vector3 Looker::InverseTransformDirection(const Ref<Transform>& space, Vector3 direction) {
    return space ? space->InverseTransformVector(direction) : direction;
}

void Looker::WhenStarted() {
    startingPosition = lastTargetPosition = previousPosition = transform().LocalPosition();
    zeroPosition = startingPosition + Vector3(initialOffset, 0);
    if (offsetDependency.Empty()) offsetDependency = Curve::Eased(0, 0, 1, 1);
    // The axes become the first two columns, so the matrix maps the unit circle onto the ellipse.
    // They must be neither zero nor parallel, or there is no inverse.
    axesMatrix[0] = Vector4(axisX, 0, 0);
    axesMatrix[1] = Vector4(axisY, 0, 0);
    axesMatrixInverse = Inverse(axesMatrix);
}

void Looker::EachFrame() {
    const std::optional<Vector3> target = CalculateTargetPosition();
    const Vector3 goal = target ? zeroPosition + Bound(Vector3(Vector2(*target - zeroPosition), 0)) : startingPosition;
    // With lookLag 5, a gap of 6 shrinks to 5 in one frame. The step ignores the frame's duration,
    // and lookLag 0 jumps to the goal.
    previousPosition = (goal + previousPosition * lookLag) / (lookLag + 1);
    transform().SetLocalPosition(previousPosition);
}

std::optional<Vector3> Looker::CalculateTargetPosition() {
    std::optional<Vector3> seen = GetMousePosition();
    if (!seen) seen = GetObjectPosition();
    if (seen) {
        lastTargetPosition = InverseTransformPoint(transform().Parent(), *seen);
        lastObservationTime = Time::Now();
    }
    // A target seen at 10 with residualTime 2 is held through 12; before the first sighting there
    // is nothing to hold.
    const bool isHeld = seen || (lastObservationTime && Time::Now() <= *lastObservationTime + residualTime);
    return isHeld ? std::optional(lastTargetPosition) : std::nullopt;
}

std::optional<Vector3> Looker::GetMousePosition() const {
    if (lookMode == LookModes::Object) return std::nullopt;
    if (UseMouseEmulator) {
        const Ref<MouseEmulator> mouse = MouseEmulator::Instance();
        if (mouse && mouse->GetButton(0)) return mouse->transform().Position();
    } else if (const Ref<Camera> camera = Camera::Main(); camera && Input::MouseButton(0).held) {
        return camera->ScreenToWorld(Input::MousePosition());
    }
    return std::nullopt;
}

std::optional<Vector3> Looker::GetObjectPosition() const {
    if (lookMode == LookModes::Mouse || !lookObject) return std::nullopt;
    return lookObject->TransformPoint(lookPosition);
}

Vector3 Looker::Bound(Vector3 offset) const {
    const float distance = glm::length(TransformDirection(transform().Parent(), offset));
    // With reactionRange 100, a distance of 50 gives 0.5 and 300 gives 1.
    const float share = reactionRange > 0 ? Clamp01(distance / reactionRange) : 1;
    // With axisX (2, 0) and axisY (0, 1), the direction (1, 0) becomes (0.5, 0), is normalised to
    // (1, 0) and lands on (2, 0) before the curve scales it.
    const Vector3 onUnitCircle = Normalized(MultiplyVector(axesMatrixInverse, share * Normalized(offset)));
    return MultiplyVector(axesMatrix, offsetDependency.Evaluate(share) * onUnitCircle);
}

}  // namespace Tavo::ToolKit
