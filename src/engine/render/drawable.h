#pragma once

#include <optional>

#include "engine/core/active_list.h"
#include "engine/math/bounds.h"
#include "engine/render/shader_source.h"

namespace Tavo {

class Camera;

/// Where something comes in a camera's picture: by queue, then by sorting order, then from far to near. Of equals the
/// one with the lower `sequence` is drawn first.
struct DrawOrder {
    /// In the world. Its centre gives the distance, and what lies outside the camera's view is left out.
    Bounds bounds;
    int queue = RenderQueues::Transparent;
    int sortingOrder = 0;
    int sequence = 0;
};

/// Anything that cameras draw among the renderers.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() { SetDrawn(false); }

    /// Nothing when the camera is not to draw this; see also Camera::SeesLayer.
    virtual std::optional<DrawOrder> Place(const Camera& camera) = 0;

    /// Hands world-space geometry to Immediate. It follows Place for the same camera.
    virtual void Draw(const Camera& camera) = 0;

protected:
    /// Joins or leaves what the cameras look at.
    void SetDrawn(bool drawn);

private:
    ListSlot slot;
};

/// Draws into the current view, in order, every drawable that the camera sees.
void DrawVisible(const Camera& camera);

}  // namespace Tavo
