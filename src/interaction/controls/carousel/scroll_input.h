#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Tavo {
class Camera;
class Transform;
struct Touch;
}  // namespace Tavo

namespace Tavo::ToolKit {

class AppState;
class ScrollInputSystem;

/// Where a touch may begin, in the carousel's frame.
struct RefBounds2D {
    /// The edges are outside.
    bool Contains(Vector2 point) const { return MinX < point.x && point.x < MaxX && MinY < point.y && point.y < MaxY; }

    float MaxX = 0;
    float MinX = 0;
    float MaxY = 0;
    float MinY = 0;
};

/// Reads one kind of pointer for a carousel. Without an input system it logs that, and answers no touch or (0, 0).
class ScrollInputState {
public:
    explicit ScrollInputState(ScrollInputSystem* inputSystem) : InputSystem(inputSystem) {}
    virtual ~ScrollInputState() = default;

    /// Hands over to the other kind of pointer if that is in use, unless this state has only just taken over.
    virtual bool IsTouchBegin(bool wasUpdated) = 0;
    virtual bool IsTouchEnd() = 0;
    virtual Vector2 GetTouchPosition() = 0;

protected:
    /// From screen pixels to the carousel's frame, which is neither turned nor scaled.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 GlobalToLocalPosition(Vector2 worldPoint) const;
    bool IsInTouchZone(Vector2 screenPoint) const;
    bool HandOverTo(const std::shared_ptr<ScrollInputState>& next) const;

    ScrollInputSystem* InputSystem;
};

/// Follows the first finger that lands in the touch zone. One that vanishes counts as lifted where it was last seen.
class ScrollInputTouchState : public ScrollInputState {
public:
    /// `takenOverAt` is where a drag of the mouse ends when the finger that interrupts it lands outside the zone.
    explicit ScrollInputTouchState(ScrollInputSystem* inputSystem, Vector2 takenOverAt = Vector2(0))
        : ScrollInputState(inputSystem), lastPosition(takenOverAt) {}

    bool IsTouchBegin(bool wasUpdated) override;
    bool IsTouchEnd() override;
    Vector2 GetTouchPosition() override;

private:
    static constexpr int NoTouch = -1;

    const Touch* TrackedTouch() const;

    int currentTouchId = NoTouch;
    Vector2 lastPosition;
};

/// Follows the left mouse button.
class ScrollInputMouseState : public ScrollInputState {
public:
    using ScrollInputState::ScrollInputState;

    bool IsTouchBegin(bool wasUpdated) override;
    bool IsTouchEnd() override;
    Vector2 GetTouchPosition() override;
};

/// A carousel's pointer: finger or mouse, whichever is in use, for as long as no UI is in its way.
class ScrollInputSystem {
public:
    ScrollInputSystem(Ref<Transform> scrollTransform, Ref<Tavo::Camera> camera, RefBounds2D touchZone);
    ScrollInputSystem(const ScrollInputSystem&) = delete;
    ScrollInputSystem& operator=(const ScrollInputSystem&) = delete;

    bool IsTouchBegin();
    /// Being blocked ends a touch too.
    bool IsTouchEnd() { return IsTouchBlocked() || state->IsTouchEnd(); }
    /// In the carousel's frame.
    Vector2 GetCurrentTouchPosition() { return state->GetTouchPosition(); }
    bool IsTouchBlocked() const;
    static bool IsTouchOverUI();
    void ChangeState(std::shared_ptr<ScrollInputState> newState) { state = std::move(newState); }

    const Ref<Transform> ScrollTransform;
    const Ref<Tavo::Camera> Camera;
    const RefBounds2D TouchZone;

private:
    Ref<AppState> appState;
    std::shared_ptr<ScrollInputState> state;
};

}  // namespace Tavo::ToolKit
