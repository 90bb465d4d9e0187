/*
 * Turns pointer events into a timed reaction. StartReaction ends the pressed look and notes the
 * time, EachFrameLate computes the scale from the time elapsed, and EndReaction closes it; OnClick
 * fires at one end or the other. While a reaction runs, IsReady turns further input away.
 */
#include "interaction/controls/wobble_button.h"

#include <cmath>

#include "interaction/audio/audio.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {

void WobbleButton::Describe(Type<WobbleButton>& type) {
    type.Base<Selectable>()
        .Field("haveSoundEffect", &WobbleButton::haveSoundEffect)
        .Field("useOnPointerEnter", &WobbleButton::useOnPointerEnter)
        .Field("asyncTouch", &WobbleButton::asyncTouch)
        .Field("duration", &WobbleButton::duration)
        .Field("cycleCount", &WobbleButton::cycleCount)
        .Field("powerDecay", &WobbleButton::powerDecay)
        .Field("amplitude", &WobbleButton::amplitude)
        .Field("OnClick", &WobbleButton::OnClick)
        .Field("OnStartReaction", &WobbleButton::OnStartReaction)
        .Field("OnEndReaction", &WobbleButton::OnEndReaction)
        .Method("EmulateTouch", &WobbleButton::EmulateTouch);
}

void WobbleButton::WhenStarted() { RestScale(); }

Vector3 WobbleButton::RestScale() {
    // A value from SetRestScale that came earlier is kept.
    if (!scale) scale = WobblingTransform().LocalScale();
    return *scale;
}

bool WobbleButton::IsViewShown(VornAppUIViewMode views) {
    const auto appState = AppState::Instance();
    // Without an app state, no view counts as open.
    return appState && (appState->UIViewMode() & views) != VornAppUIViewMode{};
}

void WobbleButton::EmulateTouch() {
    if (IsReady()) StartReaction();
}

void WobbleButton::WhenPointerDown(const PointerEvent&) {
    if (IsReady() && !useOnPointerEnter) Press();
}

void WobbleButton::WhenPointerUp(const PointerEvent&) {
    // A pointer that left the button has cleared the highlight, so letting go outside does not
    // click.
    if (IsReady() && !useOnPointerEnter && isHighlighting) StartReaction();
}

void WobbleButton::WhenPointerEnters(const PointerEvent&) {
    if (IsReady() && useOnPointerEnter) StartReaction();
}

void WobbleButton::WhenPointerExits(const PointerEvent&) {
    if (IsReady() && !useOnPointerEnter) SetHighlighted(false);
}

void WobbleButton::StartReaction() {
    // Goes through the virtual method, so that a subclass can undo its pressed look before the
    // wobble.
    if (isHighlighting) SetHighlighted(false);
    isReacting = true;
    timeReactionStart = Time::Now();
    if (haveSoundEffect) Audio::PlayClick(1);
    OnStartReaction();
    if (asyncTouch) OnClick();
}

void WobbleButton::EachFrameLate() {
    if (!isReacting) return;
    const float elapsed = Time::Now() - timeReactionStart;
    // Also keeps a duration of zero from reaching the division below.
    if (elapsed >= duration) return EndReaction();

    const float t = elapsed / duration;
    // With 5 cycles the angle runs from half Pi to 6 Pi, so the swing starts at 1 and nears 0 at
    // the end. At the default amplitude the first stretch is 0.125: 1.125 wide and 0.875 high.
    const float swing = std::sin((t * (static_cast<float>(cycleCount) + 0.5f) + 0.5f) * Pi);
    const float stretch = amplitude * (1 - std::pow(t, powerDecay)) * swing;
    WobblingTransform().SetLocalScale(RestScale() * Vector3(1 + stretch, 1 - stretch, 1));
}

void WobbleButton::EndReaction() {
    // Cleared before the events, so that a handler can already start the next reaction.
    isReacting = false;
    OnEndReaction();
    if (!asyncTouch) OnClick();
}

}  // namespace Tavo::ToolKit
