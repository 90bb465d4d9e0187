// Which zone and path the hint is on; drawable_hint_animator_hand.cpp moves the hand.

#include "drawing/extras/drawable_hint_animator.h"

#include <algorithm>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/event_bus.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Tavo::ToolKit {

void DrawableHintAnimator::Describe(Type<DrawableHintAnimator>& type) {
    using Self = DrawableHintAnimator;
    type.Field("painting_pause", &Self::painting_pause)
        .Field("wait_initial", &Self::wait_initial)
        .Field("wait_usual", &Self::wait_usual)
        .Field("wait_intial_only_once", &Self::wait_intial_only_once)
        .Field("attraction_max", &Self::attraction_max)
        .Field("attraction", &Self::attraction)
        .Field("speed", &Self::speed)
        .Field("DriveMouse", &Self::DriveMouse)
        .Field("DontHide", &Self::DontHide)
        .Field("AlwaysHide", &Self::AlwaysHide)
        .Field("HideZone", &Self::HideZone)
        .Field("ReactToUser", &Self::ReactToUser)
        .Field("ForceAppear", &Self::ForceAppear)
        .Field("ForceDisappear", &Self::ForceDisappear)
        .Field("OnTopOfEverything", &Self::OnTopOfEverything)
        .Field("UseFade", &Self::UseFade)
        .Field("FadeTime", &Self::FadeTime)
        .Field("FadeDistance", &Self::FadeDistance)
        .Field("initial_pos", &Self::initial_pos)
        .Field("UseVisualScriptEvent", &Self::UseVisualScriptEvent)
        .Field("VisualScriptEventSetDrawable", &Self::VisualScriptEventSetDrawable)
        .Field("VisualScriptEventIterationStart", &Self::VisualScriptEventIterationStart)
        .Field("VisualScriptEventIterationEnd", &Self::VisualScriptEventIterationEnd)
        .Method("Stop", &Self::Stop);
}

void DrawableHintAnimator::Broadcast(const std::string& eventName) const {
    // Nothing is sent without a current zone, so the zone has to be set before its event is
    // broadcast.
    if (drawable) EventBus::Broadcast("DrawableHintAnimator_" + eventName, Ref<SceneObject>(drawable->sceneObject()));
}

// Zones

bool DrawableHintAnimator::IsValidDrawable(const Ref<ContourDrawable>& zone, bool temporarily) {
    // Staying in the list takes only the first two conditions. Being the current zone also takes
    // the zone's wish to show hints, so a zone can pause its hints without losing its place.
    return zone && zone->DrawingEnabled() && (!temporarily || zone->ShowHintAnimation);
}

const std::vector<PaintPath>* DrawableHintAnimator::GetValidPaintPaths(const Ref<ContourDrawable>& zone) {
    const ContourMetadata* metadata = IsValidDrawable(zone, true) ? zone->deriv_info.Metadata() : nullptr;
    // The pointer leads into the zone's own metadata, so SetCurrentDrawable copies the paths
    // instead of keeping it.
    return metadata && !metadata->PaintPaths.empty() ? &metadata->PaintPaths : nullptr;
}

void DrawableHintAnimator::SetDrawable(const Ref<ContourDrawable>& zone) {
    // The wait is reset even if the zone is then refused or already listed.
    if (!wait_intial_only_once) waitPeriod = wait_initial;
    if (!IsValidDrawable(zone, false) || std::ranges::count(drawables, zone) > 0) return;
    drawables.push_back(zone);
    // Only the first zone starts at once. Later ones wait until SelectNextDrawable reaches them.
    if (drawables.size() == 1) SetCurrentDrawable(zone);
}

void DrawableHintAnimator::Stop() {
    ClearDrawables();
    HideHand(false);
    hasPrevWaypoint = hasNextWaypoint = false;
}

void DrawableHintAnimator::ClearDrawables() {
    drawables.clear();
    ClearCurrentDrawable();
}

void DrawableHintAnimator::ClearCurrentDrawable() {
    drawable = nullptr;
    // A tracing holds indices into the current zone's paths, and CurrentWaypoint uses the zone
    // unchecked while one exists, so the two are cleared together.
    tracing.reset();
}

int DrawableHintAnimator::DrawableIndex() const {
    const auto found = std::ranges::find(drawables, drawable);
    return found == drawables.end() ? -1 : static_cast<int>(found - drawables.begin());
}

void DrawableHintAnimator::UpdateDrawables() {
    std::erase_if(drawables, [](const Ref<ContourDrawable>& zone) { return !IsValidDrawable(zone, false); });
    // Runs after the removal. If the current zone was removed, its index is now -1 and the search
    // starts at the front of the list.
    if (!IsValidDrawable(drawable, true)) SelectNextDrawable(true);
}

void DrawableHintAnimator::SelectNextDrawable(bool wrap) {
    // Has to be read before the current zone is cleared.
    const int current = DrawableIndex();
    const int count = static_cast<int>(drawables.size());
    ClearCurrentDrawable();
    // With three zones and the second one current, wrapping tries indices 2, 0 and 1, the current
    // zone coming last; without wrapping only 2 is tried. An empty list never enters the loop, so
    // the remainder by count is not taken with 0.
    for (int next = current + 1; next < (wrap ? current + 1 + count : count); ++next) {
        const Ref<ContourDrawable> zone = drawables[next % count];
        if (zone && zone->ShowHintAnimation) return SetCurrentDrawable(zone);
    }
}

void DrawableHintAnimator::SetCurrentDrawable(const Ref<ContourDrawable>& zone) {
    reactsToUser = RoundToInt(ReactToUser) > 0;
    ++drawableCounter;
    InitHandRenderer();
    HideHand(false);

    const std::vector<PaintPath>* paths = GetValidPaintPaths(zone);
    // A zone without usable paths leaves no current zone at all, and the search does not go on to
    // another.
    if (!paths) return ClearCurrentDrawable();
    drawable = zone;
    drawableRect = zone->DrawingZoneFullRect();
    paintPaths = *paths;
    // One flag for each path, indexed like paintPaths. Choosing a zone again makes all its paths
    // available again.
    usedPaths.assign(paintPaths.size(), false);
    timeSinceHint = Time::Now();
    finalPauseIsDue = false;
    // Needs the zone, its rectangle, the paths and the flags, which are therefore set above.
    FindNearestPath();
    Broadcast("SetDrawable");
}

int DrawableHintAnimator::CountCandidateDrawables() const {
    const auto wantsHints = [](const Ref<ContourDrawable>& zone) { return zone && zone->ShowHintAnimation; };
    // Counts from the current zone to the end of the list, itself included. If it is not listed,
    // the search returns the end and the count is 0.
    return static_cast<int>(std::count_if(std::ranges::find(drawables, drawable), drawables.end(), wantsHints));
}

// Paths

void DrawableHintAnimator::NextPathOrDrawable(bool wrap) {
    // Stays in the zone while it has an unused path, and only then moves on.
    FindNearestPath();
    if (!tracing) SelectNextDrawable(wrap);
}

void DrawableHintAnimator::FindNearestPath() {
    tracing.reset();
    if (!drawable) return;
    const Vector2 inZone = drawable->transform().InverseTransformPoint(transform().Position());
    // Paths are stored as shares of the zone's rectangle. With a minimum of (-2, -1) and a size of
    // (4, 2), the local point (0, 0) becomes (0.5, 0.5).
    const Vector2 from = (inZone - drawableRect.Min()) / drawableRect.Size();

    float bestDistance = Infinity;
    if (drawable->PaintPath_HasOrder()) {
        for (const int number : drawable->PaintPath_Indices()) {
            // Numbers count from 1 and their sign gives the direction: -3 means the path at index
            // 2, traced backwards. The first unused path in the order is taken however far away it
            // is, and distance only chooses where a loop begins.
            if (!tracing) FindClosestPoint(std::abs(number) - 1, number > 0 ? 1 : -1, from, bestDistance);
        }
    } else {
        // The best distance is carried from path to path, so the nearest start of them all wins.
        for (int path = 0; path < std::ssize(paintPaths); ++path) FindClosestPoint(path, 0, from, bestDistance);
    }
    if (!tracing) return;
    // Marked when chosen and not when finished, so a path broken off halfway is not offered again
    // in this round.
    usedPaths[tracing->path] = true;
    ++pathCounter;
}

/// A loop may begin anywhere; an open path at the end that `sign` asks for, or at the nearer one for 0.
void DrawableHintAnimator::FindClosestPoint(int path, int sign, Vector2 from, float& bestDistance) {
    const std::vector<Vector2>& points = paintPaths.at(path).Points;
    if (usedPaths[path] || points.empty()) return;
    const auto consider = [&](int point, int direction) {
        const float distance = glm::distance(points[point], from);
        // Written as a negation so that a NaN distance is refused too. On a tie the earlier
        // candidate stays.
        if (!(distance < bestDistance)) return;
        bestDistance = distance;
        tracing = Tracing{.path = path, .firstPoint = point, .direction = direction};
    };
    const int count = static_cast<int>(points.size());
    if (paintPaths[path].looped) {
        // Without a requested direction a loop is traced forwards.
        for (int point = 0; point < count; ++point) consider(point, sign < 0 ? -1 : 1);
        return;
    }
    // A sign of 0 passes both tests, so both ends compete.
    if (sign >= 0) consider(0, 1);
    if (sign <= 0) consider(count - 1, -1);
}

int DrawableHintAnimator::WrappedPointID(const PaintPath& path) const {
    const int count = static_cast<int>(path.Points.size());
    // In a path of 5 points that starts at 1 and runs backwards, 3 points passed give (1 - 3 + 5)
    // % 5 = 3. The inner remainder stays below count, so adding count once is enough to avoid a
    // negative index.
    return (tracing->firstPoint + tracing->direction * (tracing->pointsPassed % count) + count) % count;
}

Vector3 DrawableHintAnimator::AbsInitialPos() const {
    // The resting place is given as a share of the screen, so it is scaled by the screen's size
    // before it is turned into a world position.
    const Vector2 place = Camera::Main()->ScreenToWorld(initial_pos * Screen::Size());
    return {place, (drawable ? drawable->transform() : transform()).Position().z};
}

Vector3 DrawableHintAnimator::CurrentWaypoint() {
    if (tracing) {
        const PaintPath& path = paintPaths[tracing->path];
        // Reverses the mapping in FindNearestPath, from shares of the rectangle to the zone's
        // space and then to the world.
        return drawable->transform().TransformPoint(
            {drawableRect.Min() + path.Points[WrappedPointID(path)] * drawableRect.Size(), 0});
    }
    if (DriveMouse && DontHide) ClearDrawables();
    // The exchange uses up the flag, so repeated calls do not keep extending the pause.
    if (!UseFade && std::exchange(finalPauseIsDue, false)) timeToUnpause = Time::Now() + painting_pause;
    return AbsInitialPos();
}

/// Answers whether there is a further waypoint.
bool DrawableHintAnimator::SelectNextWaypoint() {
    if (!tracing) {
        HideHand(false);
        waitPeriod = wait_usual;
        if (DriveMouse) ClearDrawables();
        return hasNextWaypoint = false;
    }
    // True only before the first point of the first path is passed. It pauses there and notes that
    // another pause is due back at the resting place.
    if (!UseFade && pathCounter <= 1 && tracing->pointsPassed == 0) {
        finalPauseIsDue = true;
        timeToUnpause = Time::Now() + painting_pause;
    }
    // Moving on replaces or clears the tracing, so the answer below is taken afterwards. The
    // search does not wrap, which ends the round after the last zone.
    if (++tracing->pointsPassed >= std::ssize(paintPaths[tracing->path].Points)) NextPathOrDrawable(false);
    hasPrevWaypoint = true;
    return hasNextWaypoint = tracing.has_value();
}

}  // namespace Tavo::ToolKit
