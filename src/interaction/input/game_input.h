#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/inject/container.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// The settings of the game input.
struct InputData {
    /// A release sooner than this many seconds after the press is a click.
    float ClickDelay = 0;
    /// The movement, in screen pixels, that makes a press a drag.
    float MinDragDistance = 0;
    /// How many hits in space, and how many flat ones, an event carries.
    int ResultsCount = 0;
    int Results2dCount = 0;
    /// Unset for the main camera.
    Ref<Tavo::Camera> Camera;
};

/// What lies under the pointer, nearest first. Entries beyond the hits found test false, and the next event
/// overwrites them all.
struct InputEventArgs {
    std::span<const RayHit3D> Hit;
    std::span<const RayHit2D> Hit2D;
    Tavo::Ray Ray;
};

/// The same during a drag, with the distance travelled.
struct DragEventArgs {
    float Distance = 0;
    std::span<const RayHit3D> Hit;
    std::span<const RayHit2D> Hit2D;
    Tavo::Ray Ray;
};

/// A component that can be tapped.
class IClickListener {
public:
    virtual ~IClickListener() = default;

    virtual void OnFingerDown() = 0;
    virtual void OnFingerUp() = 0;
    virtual void OnClick() = 0;
};

/// Presses on the scene, as opposed to the UI, and the back key.
class IGameInput : public ITickable, public IDisposable {
public:
    /// Off at first. It gates every event but the back key.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    /// Replaces the settings, except for the numbers of hits.
    virtual void UpdateData(const InputData& data) = 0;

    Event<IGameInput&, const InputEventArgs&> OnFingerDown;
    /// Comes before the same release's `OnFingerUp`.
    Event<IGameInput&, const InputEventArgs&> OnClick;
    Event<IGameInput&, const InputEventArgs&> OnFingerUp;
    Event<IGameInput&, const DragEventArgs&> OnDrag;
    Event<> OnBackButtonDown;
};

}  // namespace Tavo::ToolKit
