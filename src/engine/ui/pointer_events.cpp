/*
 * Turns mouse and touch input into enter, exit, press, click and drag callbacks on scene objects.
 * Dispatch moves each pointer first, which refreshes the hovered chain of objects, and only then
 * presses or releases it, since listeners are looked up in that chain. Each pointer keeps its own
 * press and drag between calls, so fingers don't disturb one another.
 */
#include "engine/ui/pointer_events.h"

#include <map>
#include <ranges>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Tavo::PointerEvents {
namespace {

/// Screen pixels.
constexpr float DragThreshold = 10;

template <class Listener>
std::vector<Ref<Listener>> ListenersOf(const SceneObject& object) {
    std::vector<Ref<Listener>> listeners;
    for (const auto& component : object.Components()) {
        const Ref<Listener> listener = Ref<Component>(*component).As<Listener>();
        if (listener && component->IsActiveAndEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

/// The graphic's object and all above it, from the inside out.
std::vector<Ref<SceneObject>> Ancestry(const Ref<Graphic>& graphic) {
    std::vector<Ref<SceneObject>> objects;
    for (Ref<Transform> at = graphic ? &graphic->transform() : nullptr; at; at = at->Parent()) {
        objects.emplace_back(at->sceneObject());
    }
    return objects;
}

/// Follows the mouse or one finger.
class Pointer {
public:
    Pointer(int id, Vector2 position) : event{.pointerId = id, .position = position} {}

    bool IsOverUi() const { return overUi; }

    void MoveTo(Vector2 position) {
        // The exchange stores the new position and hands back the old one, so `delta` is the way
        // since the last move.
        event.delta = position - std::exchange(event.position, position);
        const std::vector<Ref<Graphic>> hits = Cast(position);
        overUi = !hits.empty();
        Hover(overUi ? hits.front() : nullptr);
        Drag();
    }

    void Press() {
        event.pressPosition = event.position;
        // The two may differ: on a button inside a draggable list, the button is pressed while the
        // list is ready to be dragged.
        pressed = Nearest<IPointerListener>();
        dragged = Nearest<IDragListener>();
        Tell(pressed, &IPointerListener::WhenPointerDown);
    }

    void Release() {
        const Ref<SceneObject> object = std::exchange(pressed, nullptr);
        // Decided before any callback runs, as a callback could change what is found. A click
        // needs the same object under the pointer and no drag under way.
        const bool clicks = !dragging && Nearest<IPointerListener>() == object;
        Tell(object, &IPointerListener::WhenPointerUp);
        if (clicks) Tell(object, &IPointerListener::WhenClicked);
        const Ref<SceneObject> held = std::exchange(dragged, nullptr);
        if (std::exchange(dragging, false)) Tell(held, &IDragListener::WhenDragEnds);
    }

    /// Also calls off a press that is still held.
    void Leave() {
        // Clearing the hovered chain first means that Release finds no object to click, yet still
        // tells of the pointer going up and of a drag ending.
        Hover(nullptr);
        Release();
    }

private:
    template <class Listener>
    void Tell(const Ref<SceneObject>& object, void (Listener::*callback)(const PointerEvent&)) const {
        if (!object) return;
        for (const Ref<Listener>& listener : ListenersOf<Listener>(*object)) {
            // Tested again because a callback earlier in the list may have destroyed this
            // listener.
            if (listener) Guarded([&] { (*listener.*callback)(event); });
        }
    }

    template <class Listener>
    Ref<SceneObject> Nearest() const {
        const auto listens = [](const auto& object) { return object && !ListenersOf<Listener>(*object).empty(); };
        const auto found = std::ranges::find_if(hovered, listens);
        return found == hovered.end() ? nullptr : *found;
    }

    void Hover(const Ref<Graphic>& graphic) {
        if (event.hit == graphic) return;
        event.hit = graphic;
        // Only the difference between the chains is told: going from one button to its neighbour
        // in the same panel exits the first and enters the second, while the panel hears nothing.
        const std::vector<Ref<SceneObject>> before = std::exchange(hovered, Ancestry(graphic));
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::count(hovered, object) == 0) Tell(object, &IPointerListener::WhenPointerExits);
        }
        for (const Ref<SceneObject>& object : hovered) {
            if (std::ranges::count(before, object) == 0) Tell(object, &IPointerListener::WhenPointerEnters);
        }
    }

    void Drag() {
        if (!dragged || event.delta == Vector2(0)) return;
        // A drag that begins here is also told of this same movement, right after WhenDragBegins.
        if (!dragging && Distance(event.position, event.pressPosition) >= DragThreshold) BeginDrag();
        if (dragging) Tell(dragged, &IDragListener::WhenDragged);
    }

    void BeginDrag() {
        dragging = true;
        // Once a list starts to move, the button pressed inside it gets its exit and up callbacks
        // now and no click later. An object that is both pressed and dragged keeps its press until
        // Release.
        const bool pressedInside =
            pressed && pressed != dragged && pressed->transform().IsChildOf(dragged->transform());
        if (pressedInside) {
            Tell(pressed, &IPointerListener::WhenPointerExits);
            Tell(std::exchange(pressed, nullptr), &IPointerListener::WhenPointerUp);
        }
        Tell(dragged, &IDragListener::WhenDragBegins);
    }

    PointerEvent event;
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
    bool overUi = false;
};

std::map<int, Pointer> pointers;
/// Those that ended in this frame. They are kept until the next, for IsPointerOverUi.
std::vector<int> ended;

void FollowTouch(const Touch& touch) {
    // A new finger starts at its present position, so its first `delta` is 0; a known one keeps
    // its state.
    Pointer& pointer = pointers.try_emplace(touch.fingerId, touch.fingerId, touch.position).first->second;
    pointer.MoveTo(touch.position);
    if (touch.phase == TouchPhase::Began) pointer.Press();
    if (touch.phase == TouchPhase::Ended) pointer.Release();
    if (touch.IsOver()) {
        // After a Release nothing is held any more, so this only tells of exits; a touch that is
        // over without the Ended phase loses its press without a click.
        pointer.Leave();
        ended.push_back(touch.fingerId);
    }
}

void FollowMouse() {
    const Vector2 position = Input::MousePosition();
    Pointer& pointer = pointers.try_emplace(PointerEvent::Mouse, PointerEvent::Mouse, position).first->second;
    pointer.MoveTo(position);
    const ButtonState button = Input::MouseButton(0);
    if (button.wentDown) pointer.Press();
    // A button that comes up because the application lost focus must not count as a click.
    if (button.wentUp) Application::HasFocus() ? pointer.Release() : pointer.Leave();
}

}  // namespace

std::vector<Ref<Graphic>> Cast(Vector2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    const std::vector<Ref<Canvas>> canvases = Canvas::AllRoots();
    // Roots are asked from last to first, so the hits of the last root lead the list, and MoveTo
    // hovers the front one.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) (*canvas)->Cast(screenPoint, hits);
    return hits;
}

bool IsPointerOverUi(int pointerId) {
    return std::ranges::any_of(pointers, [&](const auto& entry) {
        // Asking for the mouse accepts any pointer, fingers included.
        return (pointerId == PointerEvent::Mouse || pointerId == entry.first) && entry.second.IsOverUi();
    });
}

void Dispatch() {
    // Erased before the new touches are followed, so a finger id in use again starts with a fresh
    // pointer.
    for (const int id : std::exchange(ended, {})) pointers.erase(id);
    for (const Touch& touch : Input::Touches()) FollowTouch(touch);
    // The mouse position follows the fingers, which must not count twice.
    if (!Input::TouchSupported()) return FollowMouse();
    // Extracting takes the mouse out of the map, so its exits are told once, not in each frame.
    if (auto mouse = pointers.extract(PointerEvent::Mouse)) mouse.mapped().Leave();
}

void Reset() {
    // Drops the pointers without telling listeners of exits or releases.
    pointers.clear();
    ended.clear();
}

}  // namespace Tavo::PointerEvents
