/*
 * Eases a horizontal strip of slides onto one slide at a time, and aims at the next when no touch
 * has come for a while. Scroll events record position and direction, touch events suspend the
 * easing, and the `KeepSettling` routine turns both into a target slide and moves the strip there.
 * Targets come from the recorded scroll value and not from the strip itself, so `OnValueChanged`
 * must be wired for a drag to have an effect.
 */
#include "interaction/controls/slide_scroller.h"

#include <algorithm>
#include <cmath>

namespace Tavo::ToolKit {
namespace {

constexpr double SecondsPerSlide = 4;
/// A drag of this share of a slide goes on to the next one.
constexpr float TurningShare = 0.2f;
/// By how much the settling quickens in each frame, at speed 1.
constexpr float BlendStep = 0.001f;

}  // namespace

void SlideScroller::Describe(Type<SlideScroller>& type) {
    type.Field("slideIndicators", &SlideScroller::slideIndicators)
        .Field("scrollViewRect", &SlideScroller::scrollViewRect)
        .Field("scrollContentRect", &SlideScroller::scrollContentRect)
        .Field("slidesCount", &SlideScroller::slidesCount)
        .Field("speed", &SlideScroller::speed)
        .Field("startSlide", &SlideScroller::startSlide)
        .Method("OnValueChanged", &SlideScroller::OnValueChanged)
        .Method("OnScrollViewTouchBegin", &SlideScroller::OnScrollViewTouchBegin)
        .Method("OnScrollViewTouchEnd", &SlideScroller::OnScrollViewTouchEnd)
        .Method("IncrementSlideIndex", &SlideScroller::IncrementSlideIndex);
}

void SlideScroller::WhenCreated() {
    // The width has to be read before `OffsetOf` is used, which would otherwise give 0 for every
    // slide.
    rectWidth = scrollViewRect->Size().x;
    AimAt(startSlide);
    // Equal offsets for both corners shift the strip without resizing it. At a width of 300, slide
    // 2 stands at -600.
    SetOffsets(OffsetOf(startSlide), OffsetOf(startSlide));
}

void SlideScroller::OnValueChanged(Vector2 vector) {
    scrollDirection = (vector.x > currentScrollValue.x) - (vector.x < currentScrollValue.x);
    currentScrollValue = vector;
}

void SlideScroller::AimAt(int slide) {
    // With 5 slides the last index is 4, so slide 1 lies at 0.25. The lower bound of 1 avoids a
    // division by zero when there is a single slide.
    currentScrollValue = {static_cast<float>(slide) / static_cast<float>(std::max(LastSlideIndex(), 1)), 0};
}

Routine SlideScroller::KeepSettling() {
    double lastTouch = Time::PreciseRealNow();
    while (true) {
        // This is checked only between settlings, so the wait can run longer than
        // `SecondsPerSlide` while the strip is still easing.
        if (Time::PreciseRealNow() - lastTouch > SecondsPerSlide) {
            // Only the recorded scroll value changes here; `Settle` then carries the strip to it.
            IncrementSlideIndex();
            lastTouch = Time::PreciseRealNow();
        }
        if (isScrollViewTouched) {
            lastTouch = Time::PreciseRealNow();
        } else {
            co_await Settle(TargetSlide());
        }
        // Also lets the scroll view report a jump before the next target is chosen.
        co_await NextFrame();
    }
}

int SlideScroller::TargetSlide() const {
    const float position = currentScrollValue.x * static_cast<float>(LastSlideIndex());
    const float past = std::fmod(position, 1.0f);
    int target = RoundToInt(position);
    // With 5 slides, a value of 0.3125 is position 1.25. Rounding gives 1, but on the way up the
    // 0.25 reaches `TurningShare`, so the target is 2. On the way down, position 1.75 rounds to 2,
    // and 1 - 0.75 = 0.25 takes it back to 1.
    if (scrollDirection > 0 && past >= TurningShare && past <= 0.5f) ++target;
    if (scrollDirection < 0 && 1 - past >= TurningShare && 1 - past < 0.5f) --target;
    return std::clamp(target, 0, LastSlideIndex());
}

Routine SlideScroller::Settle(int slide) {
    centerSlide = slide;
    const Vector2 target = OffsetOf(slide);
    // The blend applies to what is left of the way, since each step starts from the present
    // offsets. At speed 1 it takes about 1000 frames to reach 1. The speed must be positive, or
    // only a touch ends the loop.
    for (float blend = 0;; blend = Clamp01(blend + speed * BlendStep)) {
        co_await NextFrame();
        if (isScrollViewTouched) break;
        if (Approximately(blend, 1.0f)) {
            JumpTo(slide);
            break;
        }
        SetOffsets(Lerp(scrollContentRect->OffsetMin(), target, blend),
                   Lerp(scrollContentRect->OffsetMax(), target, blend));
    }
    // With 5 slides, position 4 shows the same as 1, and position 0 the same as 3, so the strip
    // gets a neighbour on either side again.
    if (slide == LastSlideIndex()) {
        JumpTo(1);
    } else if (slide == 0) {
        JumpTo(LastSlideIndex() - 1);
    }
}

void SlideScroller::JumpTo(int slide) {
    // The recorded scroll value is not set here; it catches up when the scroll view reports the
    // new position.
    centerSlide = slide;
    SetOffsets(OffsetOf(slide), OffsetOf(slide));
}

void SlideScroller::SetOffsets(Vector2 min, Vector2 max) {
    scrollContentRect->SetOffsetMin(min);
    scrollContentRect->SetOffsetMax(max);
}

void SlideScroller::EachFrame() {
    // The exchange stores the new centre and yields the old one, so indicators are touched only in
    // a frame where it has changed.
    if (std::exchange(centerSlideOnPreviousFrame, centerSlide) == centerSlide) return;
    for (int i = 0; i < std::ssize(slideIndicators); ++i) {
        if (slideIndicators[i]) slideIndicators[i]->SetActive(i == centerSlide);
    }
}

}  // namespace Tavo::ToolKit
