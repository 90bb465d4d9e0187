/*
 * Scrolls by moving the content's anchored position, and works the offset out from the transforms
 * whenever it is needed. While a pointer holds the content, `grip` is set and the speed is
 * measured; once it is gone, `Coast` uses that speed to glide or spring back. `EachFrameLate`
 * compares the offset with the last frame's, so movement from dragging, gliding or other code is
 * reported alike.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas.h"

namespace Tavo {
namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
// Shrinking by a share never reaches 0, so slower speeds are cut off.
constexpr float SlowestGlide = 1;
constexpr float SpringSeconds = 0.1f;
/// Beyond its ends the content follows this share of the pointer's way.
constexpr float Give = 0.4f;
// At 60 frames a second the measured speed moves a third of the way to the newest step's each
// frame.
constexpr float VelocitySmoothing = 20;
/// A shorter way is only rounding.
constexpr float Stillness = 0.01f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("glides", &ScrollView::glides)
        .Field("OnValueChanged", &ScrollView::OnValueChanged);
}

// Content smaller than the view counts as grown to the view's size about its pivot.
Rect ScrollView::ContentRect() const {
    const Vector2 size = content->Size() * Vector2(content->transform().LocalScale());
    // Growing keeps the range from going below 0: content 60 high in a view of 100 counts as 100
    // and cannot be scrolled.
    const Vector2 grown = glm::max(size, rectTransform().Size());
    const Vector2 pivot = transform().InverseTransformPoint(content->transform().Position());
    return Rect::FromPositionSize(pivot - grown * content->Pivot(), grown);
}

// With the view's lower edge at -50 and the content's at -80, the offset is 30.
Vector2 ScrollView::Offset() const { return rectTransform().LocalRect().Min() - ContentRect().Min(); }
Vector2 ScrollView::Range() const { return ContentRect().Size() - rectTransform().Size(); }

void ScrollView::SetOffset(Vector2 offset) {
    // A greater offset moves the content left or down; a locked axis is multiplied by 0.
    const Vector2 shift = (Offset() - offset) * Vector2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Otherwise an earlier glide would carry the content on from the new place.
    velocity = Vector2(0);
    SetOffset(position * Range());
}

Vector2 ScrollView::ToLocal(Vector2 screenPoint) const {
    return transform().InverseTransformPoint(GetComponentInParent<Canvas>()->ScreenToWorld(screenPoint));
}

void ScrollView::WhenDragBegins(const PointerEvent& event) {
    // The first pointer keeps its hold; a second one is ignored until that drag ends.
    if (!content || grip) return;
    // Counts from the press, so the way made before the drag began is included.
    grip = Grip{event.pointerId, ToLocal(event.pressPosition), Offset()};
    velocity = Vector2(0);
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    if (!content || !grip || grip->pointerId != event.pointerId) return;
    const Vector2 wanted = grip->offset - (ToLocal(event.position) - grip->pointer);
    // With a range of 200, a wanted offset of 250 becomes 220; within the range nothing changes.
    SetOffset(Lerp(glm::clamp(wanted, Vector2(0), Range()), wanted, Give));
}

void ScrollView::WhenDragEnds(const PointerEvent& event) {
    if (!grip || grip->pointerId != event.pointerId) return;
    grip.reset();
    if (!glides) velocity = Vector2(0);
}

void ScrollView::WhenDisabled() {
    grip.reset();
    velocity = Vector2(0);
}

void ScrollView::EachFrameLate() {
    const float seconds = Time::UnscaledDelta();
    const Vector3 scale = transform().WorldScale();
    // The step is divided by the time, and a scale of 0 cannot be inverted for the way into local
    // space.
    if (!content || seconds <= 0 || scale.x * scale.y * scale.z == 0) return;
    if (!grip) Coast(seconds);

    const Vector2 offset = Offset();
    // The first frame has nothing to compare with, so its step is 0 and raises no event.
    const Vector2 step = offset - std::exchange(lastOffset, offset).value_or(offset);
    if (grip) velocity = Lerp(velocity, step / seconds, VelocitySmoothing * seconds);
    if (Length(step) > Stillness) OnValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vector2 before = Offset();
    const Vector2 inside = glm::clamp(before, Vector2(0), Range());
    Vector2 offset = before;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        // Each axis decides for itself, so one can spring back while the other glides.
        if (std::abs(offset[axis] - inside[axis]) > Stillness) {
            offset[axis] = SmoothDamp(offset[axis], inside[axis], speed, SpringSeconds, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: 200 falls to 27 after a
            // second, in however many steps.
            speed = glides && std::abs(speed) > SlowestGlide ? speed * std::pow(SpeedKeptPerSecond, seconds) : 0;
            offset[axis] += speed * seconds;
        }
    }
    if (offset != before) SetOffset(offset);
}

}  // namespace Tavo
