#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Tavo {

class Graphic;

/// What the mouse or one finger is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    static constexpr int Mouse = -1;

    /// A finger's id, or `Mouse`.
    int pointerId = Mouse;
    Vector2 position{0};
    /// Since the frame before.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    /// The foremost graphic under the pointer.
    Ref<Graphic> hit;
};

/// For enabled components at or above a graphic. A press goes to the nearest object that listens, and so does its
/// release, wherever that happens. A press that is called off (a cancelled touch, a drag taken over by a scroll view)
/// gets an exit before its release, and no click.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void WhenPointerEnters(const PointerEvent&) {}
    virtual void WhenPointerExits(const PointerEvent&) {}
    virtual void WhenPointerDown(const PointerEvent&) {}
    virtual void WhenPointerUp(const PointerEvent&) {}
    /// After a release over the object that was pressed.
    virtual void WhenClicked(const PointerEvent&) {}
};

/// For enabled components at or above a graphic: a press on it that has moved some way.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    virtual void WhenDragBegins(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    virtual void WhenDragEnds(const PointerEvent&) {}
};

/// Turns the left mouse button and the touches into calls of the listeners.
namespace PointerEvents {

/// The graphics that a pointer would hit at a screen point now, the foremost first.
std::vector<Ref<Graphic>> Cast(Vector2 screenPoint);

/// Whether the finger was on a graphic when the frame began, also in the frame in which it lifts. While fingers are in
/// use, `Mouse` stands for any of them.
bool IsPointerOverUi(int pointerId = PointerEvent::Mouse);

// For the host.

void Dispatch();
void Reset();

}  // namespace PointerEvents
}  // namespace Tavo
