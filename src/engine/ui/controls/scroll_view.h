#pragma once

#include <optional>

#include "engine/ui/event_list.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_element.h"

namespace Tavo {

/// Lets the pointer drag a larger child behind its rectangle. The child glides on when let go, and springs back from
/// beyond its ends. A `RectClip` beside it hides what lies outside.
class ScrollView : public UiElement, public IDragListener {
public:
    static void Describe(Type<ScrollView>& type);

    /// 0 shows the content's left or bottom end, 1 the opposite one; it passes these while pulled beyond.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool glides = true;
    /// The normalised position, whoever moved the content.
    EventList<Vector2> OnValueChanged;

private:
    /// Where a drag began, in the view's own space.
    struct Grip {
        int pointerId;
        Vector2 pointer;
        Vector2 offset;
    };

    void EachFrameLate() override;
    void WhenDisabled() override;

    Rect ContentRect() const;
    /// How far the content is scrolled from its left or bottom end, and how far it can be.
    Vector2 Offset() const;
    Vector2 Range() const;
    void SetOffset(Vector2 offset);
    Vector2 ToLocal(Vector2 screenPoint) const;
    void Coast(float seconds);

    std::optional<Grip> grip;
    Vector2 velocity{0};
    std::optional<Vector2> lastOffset;
};

}  // namespace Tavo
