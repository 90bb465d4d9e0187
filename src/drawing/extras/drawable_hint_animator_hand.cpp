// When the hint's hand shows, and how it moves.

#include <algorithm>

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/extras/drawable_hint_animator.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "interaction/input/input_mt.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::ToolKit {
namespace {

// One past the painter's queue, so the hand is drawn after the canvas and lies over the paint.
constexpr int RenderQueue_Hand = ContourDrawable::RenderQueue_Painter + 1;
constexpr float NeverPressed = -1;

// In world units. The orthographic size is half the view's height, so a size of 5 gives 10 on a
// landscape screen, and 7.5 with an aspect of 0.75, where the width is the shorter side.
float ShorterSideOfView() {
    const Camera& camera = *Camera::Main();
    return 2 * camera.OrthographicSize() * std::min(camera.Aspect(), 1.0f);
}

// Works on a copy and puts that in the settings, so the original material keeps its colours.
void HideGuides() {
    const Ref<ContourAnalyzisSettings> settings = ContourAnalyzisSettings::Instance();
    if (!settings || !settings->DrawingZoneMaterial) return;
    const Ref<Material> unseen = RuntimeAssets::MarkGC(settings->DrawingZoneMaterial->Copy());
    for (const char* name : {"_ColorG", "_ColorB", "_ColorA"})
        unseen->SetColor(name, unseen->GetColor(name).WithAlpha(0));
    settings->DrawingZoneMaterial = unseen;
}

}  // namespace

// UpdateDrawables comes first because it may change the current zone, which the lines below rely
// on.
void DrawableHintAnimator::EachFrame() {
    UpdateDrawables();
    if (!IsValidDrawable(drawable, false)) {
        if (DriveMouse) MouseEmulator::Instance()->ButtonOff(0);
        return Stop();
    }
    if (ForceAppear) drawable->TimeSinceMousePress = NeverPressed;
    if (DriveMouse) MouseEmulator::Instance()->UserInput = false;

    // Despite its name, TimeSinceMousePress is compared with Time::Now() as a moment on the clock.
    // NeverPressed fails the `> 0` tests, so presses are ignored while the hint itself works the
    // mouse.
    const float lastPress = reactsToUser && !DriveMouse ? drawable->TimeSinceMousePress : NeverPressed;
    if (lastPress > 0) {
        // A child who draws on after the first zone has understood.
        if (drawableCounter > 1) return Stop();
        waitPeriod = wait_usual;
    }
    if (UpdateVisibility(lastPress)) LeadMouse(Time::Now() >= timeToUnpause && MoveHand());
}

/// Starts or breaks off an iteration, and answers whether one is running.
bool DrawableHintAnimator::UpdateVisibility(float lastPress) {
    // The wait runs from the last hint or the last press, whichever is later: a hint seen until
    // 20, a press at 26 and a wait of 10 bring the hand back after 36.
    if (handIsHidden) {
        if (!ForceAppear && Time::Now() <= std::max(timeSinceHint, lastPress) + waitPeriod) return false;
        Restart();
        Broadcast("IterationStart");
        return true;
    }
    // Renewed in each frame with the hand out, so the next wait starts when the hand goes.
    timeSinceHint = Time::Now();
    const bool wasPressedLately = lastPress > 0 && Time::Now() <= lastPress + waitPeriod;
    if (!ForceDisappear && !wasPressedLately) return true;
    HideHand(false);
    Broadcast("IterationEnd");
    return false;
}

void DrawableHintAnimator::Restart() {
    // Reads the path count of the previous iteration, so it must come before the reset below.
    if (pathCounter > 0 && RoundToInt(ReactToUser) == 0) reactsToUser = true;
    usedPaths.assign(usedPaths.size(), false);
    pathCounter = 0;
    // The increment stands first so that every iteration is counted, whatever the two options say.
    // The first one still puts the hand at its resting place.
    const bool staysInPlace = ++iterationCounter >= 2 && DriveMouse && DontHide;
    if (!staysInPlace) transform().SetPosition(AbsInitialPos());

    NextPathOrDrawable(true);
    // Must come before ShowHand, because its first run hides the hand and sets the initial wait.
    // The wait is then overwritten at the end of this method.
    InitHandRenderer();
    ShowHand(false);
    finalPauseIsDue = hasPrevWaypoint = false;
    hasNextWaypoint = true;
    waitPeriod = CountCandidateDrawables() <= 1 ? wait_usual : 0;
}

/// Answers whether the hand reached a waypoint.
bool DrawableHintAnimator::MoveHand() {
    // Spends the frame's time step by step, so a fast hand can pass several waypoints in one
    // frame. A speed of 0 skips the loop, which also keeps Glide from dividing by zero.
    ShowHand(false);
    Movement movement{
        .position = transform().Position(), .unitsPerSecond = ShorterSideOfView() * speed, .seconds = Time::Delta()};
    while (movement.seconds > 0 && movement.unitsPerSecond > 0) {
        const Vector3 waypoint = CurrentWaypoint();
        const bool isFar = glm::distance(Vector2(waypoint), Vector2(movement.position)) > std::max(FadeDistance, 0.0f);
        // Backdated by the time left in this frame, so that the fade uses it up: with 0.01 seconds
        // left, Fade already sees 0.01 elapsed.
        if (UseFade && !fadeStart && isFar) fadeStart = Time::Now() - movement.seconds;
        fadeStart ? Fade(movement, waypoint) : Glide(movement, waypoint);
    }
    transform().SetPosition(movement.position);
    // Sent only after the hand has been moved, so listeners find it at its final position.
    if (movement.endedIteration) Broadcast("IterationEnd");
    return movement.reachedWaypoint;
}

// At 10 units a second, a waypoint 3 units off is 0.3 seconds away; with 0.1 seconds left the hand
// covers a third of the way. Distance is measured in the plane, and the depth is taken from the
// waypoint at once.
void DrawableHintAnimator::Glide(Movement& movement, Vector3 waypoint) {
    const Vector2 way = waypoint - movement.position;
    const float secondsAway = glm::length(way) / movement.unitsPerSecond;
    if (secondsAway > movement.seconds) {
        movement.position = {Vector2(movement.position) + way * (movement.seconds / secondsAway), waypoint.z};
        movement.seconds = 0;
        return;
    }
    movement.position = waypoint;
    movement.reachedWaypoint = true;
    // Without a next waypoint the remaining time is dropped, which ends the loop in MoveHand.
    movement.endedIteration = !SelectNextWaypoint();
    movement.seconds = movement.endedIteration ? 0 : movement.seconds - secondsAway;
}

/// Out where the hand is, and in again at the waypoint.
void DrawableHintAnimator::Fade(Movement& movement, Vector3 waypoint) {
    const float elapsed = Time::Now() - *fadeStart;
    // Time beyond the fade goes back to gliding, but no more than this frame had left. A FadeTime
    // of 0 ends here too, before the division below.
    if (elapsed >= 2 * FadeTime) {
        SetHandAlpha(hasNextWaypoint ? 1 : 0);
        fadeStart.reset();
        movement.position = waypoint;
        movement.seconds = std::min(elapsed - 2 * FadeTime, movement.seconds);
        return;
    }
    // Runs from 0 to 2. With a FadeTime of 0.3, both 0.15 and 0.45 seconds give an alpha of 0.5,
    // first going out and then coming in. Without a waypoint on that side of the fade, the hand
    // stays invisible.
    const float progress = elapsed / FadeTime;
    const bool isLeaving = progress < 1;
    SetHandAlpha((isLeaving ? hasPrevWaypoint : hasNextWaypoint) ? std::abs(1 - progress) : 0);
    movement.position = isLeaving ? Vector3(Vector2(movement.position), waypoint.z) : waypoint;
    movement.seconds = 0;
}

void DrawableHintAnimator::LeadMouse(bool reachedWaypoint) {
    if (!DriveMouse && (InputMT::GetMouseButton(0) || InputMT::GetMouseButton(1))) return;
    MouseEmulator& mouse = *MouseEmulator::Instance();
    mouse.SetPos(transform().Position());
    // The button is down only in frames in which a waypoint was reached, so it is up during
    // pauses.
    if (DriveMouse) mouse.SetButton(0, reachedWaypoint);
}

// Runs at each restart as well, to find the renderer again and to cut short an unfinished fade at
// full alpha. The part after the return is for the first time a renderer is looked for.
void DrawableHintAnimator::InitHandRenderer() {
    const bool isFirstTime = !handRenderer;
    handRenderer = GetComponentInChildren<Renderer>();
    if (handRenderer && OnTopOfEverything) handRenderer->OwnMaterial()->SetRenderQueue(RenderQueue_Hand);
    if (fadeStart) SetHandAlpha(1);
    fadeStart.reset();
    if (!isFirstTime) return;
    HideHand(true);
    waitPeriod = wait_initial;
    if (HideZone) HideGuides();
}

// The flag is set even when DontHide keeps the renderer on, since UpdateVisibility uses it to tell
// whether an iteration is running.
void DrawableHintAnimator::HideHand(bool force) {
    if (handRenderer && (force || !DontHide)) handRenderer->SetEnabled(false);
    handIsHidden = true;
}

void DrawableHintAnimator::ShowHand(bool force) {
    if (handRenderer && (force || !AlwaysHide)) handRenderer->SetEnabled(true);
    handIsHidden = false;
}

void DrawableHintAnimator::SetHandAlpha(float alpha) {
    if (!handRenderer) return;
    Material& material = *handRenderer->OwnMaterial();
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

}  // namespace Tavo::ToolKit
