#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo {
class BoxCollider;
class Camera;
class SceneObject;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Where a camera is, and half the height of its view.
struct CameraFraming {
    Vector3 position{0};
    float size = 0;
};

/// Moves and zooms the main camera until it shows a box, by a fixed share of the way each frame.
class CameraColliderFocusJob : public IUpdate {
public:
    CameraColliderFocusJob();

    /// Starts from where the camera is. The box's object's rotation and scale do not count; without a box the move
    /// takes its time and goes nowhere.
    void CameraFocus(const Ref<BoxCollider>& focusPattern, float moveSpeed);
    /// Makes the last move again.
    void Play();
    /// Swaps the ends of the move.
    void InvertTarget() { std::swap(start, target); }
    void Update() override;

    /// The move is over once this is above 1.
    float Process = 0;
    /// Runs once, as soon as a move has come a fifth of its way.
    Action LocalFinishAction;

private:
    Curve animationCurve = Curve::Eased(0, 0, 1, 1);
    Ref<Camera> camera;
    bool active = false;
    float speed = 0;
    CameraFraming start;
    CameraFraming target;
};

/// Zooms the main camera, without moving it, to the size that the focus camera finds for some objects.
class CameraJob : public IUpdate {
public:
    CameraJob();

    void CameraMoveAway(std::vector<Ref<SceneObject>> focusObjects);
    void Update() override;

private:
    Curve animationCurve = Curve::Eased(0, 0, 1, 1);
    Ref<Camera> camera;
    bool active = false;
    float position = 0;
    float startCameraSize = 0;
    float targetCameraSize = 0;
};

}  // namespace Tavo::Plimsy
