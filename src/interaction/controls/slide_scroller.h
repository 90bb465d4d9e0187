#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace Tavo::ToolKit {

/// Makes an endless slide show of a horizontal scroll view, whose events content wires to it. The strip's first slide
/// repeats the last but one, and its last the second, so that the jump between them cannot be seen.
class SlideScroller : public Component {
public:
    static void Describe(Type<SlideScroller>& type);

    /// The scroll view's normalised position.
    void OnValueChanged(Vector2 vector);
    void OnScrollViewTouchBegin() { isScrollViewTouched = true; }
    void OnScrollViewTouchEnd() { isScrollViewTouched = false; }
    /// Aims at the slide after the one in the centre.
    void IncrementSlideIndex() { AimAt(centerSlide + 1); }

private:
    void WhenCreated() override;
    void WhenStarted() override { StartRoutine(KeepSettling()); }
    void EachFrame() override;

    Routine KeepSettling();
    Routine Settle(int slide);
    int TargetSlide() const;
    void AimAt(int slide);
    void JumpTo(int slide);
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 OffsetOf(int slide) const { return {-rectWidth * static_cast<float>(slide), 0}; }
    int LastSlideIndex() const { return std::max(slidesCount - 1, 0); }

    /// One for each position of the strip.
    std::vector<Ref<SceneObject>> slideIndicators;
    /// One slide wide.
    Ref<RectTransform> scrollViewRect;
    Ref<RectTransform> scrollContentRect;
    /// With the two repeats.
    int slidesCount = 0;
    float speed = 1;
    int startSlide = 1;

    /// The sign of the scroll value's last change.
    int scrollDirection = 0;
    Vector2 currentScrollValue{0};
    float rectWidth = 0;
    bool isScrollViewTouched = false;
    int centerSlide = -1;
    int centerSlideOnPreviousFrame = 0;
};

}  // namespace Tavo::ToolKit
