#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Shifts its object, within an ellipse in its parent's plane, towards the pressed pointer or another object: a pupil
/// that follows the finger. It holds a lost target for a while, and then glides home.
class Looker : public Component {
public:
    /// With both, a pressed pointer wins.
    enum class LookModes { Mouse, Object, MouseAndObject };

    static void Describe(Type<Looker>& type);

    // Each leaves the vector as it is without a transform.
    static Vector3 TransformPoint(const Ref<Transform>& space, Vector3 point);
    static Vector3 InverseTransformPoint(const Ref<Transform>& space, Vector3 point);
    static Vector3 TransformDirection(const Ref<Transform>& space, Vector3 direction);
    static Vector3 InverseTransformDirection(const Ref<Transform>& space, Vector3 direction);

    /// The distance in the world at which the shift is full.
    float reactionRange = 100;
    /// Of the ellipse's centre from the starting position.
    Vector2 initialOffset{0};
    /// The ellipse's semi-axes.
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    /// From the share of `reactionRange` to the share of the ellipse's radius.
    Curve offsetDependency;
    LookModes lookMode = LookModes::Mouse;
    Ref<Transform> lookObject;
    /// In the space of `lookObject`.
    Vector3 lookPosition{0};
    /// Each frame covers 1 / (lookLag + 1) of the way that is left.
    float lookLag = 5;
    bool UseMouseEmulator = true;
    /// The seconds for which a lost target is held.
    float residualTime = 2;

protected:
    /// In the parent's space; nothing when it is time to go home.
    virtual std::optional<Vector3> CalculateTargetPosition();
    /// In the world; nothing unless the pointer counts and is pressed.
    virtual std::optional<Vector3> GetMousePosition() const;
    Vector3 StartingPosition() const { return startingPosition; }

private:
    void WhenStarted() override;
    void EachFrame() override;

    std::optional<Vector3> GetObjectPosition() const;
    Vector3 Bound(Vector3 offset) const;

    std::optional<float> lastObservationTime;
    Vector3 lastTargetPosition{0};
    Vector3 startingPosition{0};
    Vector3 zeroPosition{0};
    Vector3 previousPosition{0};
    Matrix4 axesMatrix{1};
    Matrix4 axesMatrixInverse{1};
};

TAVO_ENUM(Looker::LookModes, Mouse, Object, MouseAndObject)

}  // namespace Tavo::ToolKit
