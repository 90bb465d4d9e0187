#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/contour/contour_metadata.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo {
class Renderer;
}

namespace Tavo::ToolKit {

class ContourDrawable;

/// Shows the child how to trace a zone: after a while without a touch, a hand follows the zone's paths one after
/// another, and it goes as soon as the child touches the screen. It can also work the virtual mouse, and so paint.
///
/// It tells the event bus "DrawableHintAnimator_" + "SetDrawable", "IterationStart" and "IterationEnd", each with the
/// zone's scene object.
class DrawableHintAnimator : public SceneSingleton<DrawableHintAnimator> {
public:
    static constexpr SceneSingletonAttribute SingletonOptions{.OnlyActive = true};
    static void Describe(Type<DrawableHintAnimator>& type);

    /// Adds a zone to those that get hints.
    void SetDrawable(const Ref<ContourDrawable>& zone);
    /// Forgets all zones and hides the hand.
    void Stop();
    /// Where the hand rests, in the world.
    Vector3 AbsInitialPos() const;

    // Times are in seconds.
    /// Without fading: before the first path and after the last.
    float painting_pause = 0.25f;
    float wait_initial = 5;
    float wait_usual = 10;
    /// When off, every new zone waits `wait_initial`.
    bool wait_intial_only_once = true;
    /// In shorter sides of the screen a second.
    float speed = 0.5f;
    bool DriveMouse = false;
    bool DontHide = false;
    bool AlwaysHide = false;
    /// Makes the zones' guides invisible.
    bool HideZone = false;
    /// Rounded: above 0 presses count from the start, at 0 once a path has been traced, below 0 never.
    float ReactToUser = 1;
    bool ForceAppear = false;
    bool ForceDisappear = false;
    bool OnTopOfEverything = true;
    /// The hand fades over to a point further than `FadeDistance`, instead of gliding there.
    bool UseFade = true;
    float FadeTime = 0.3f;
    float FadeDistance = 20;
    /// The resting place, in fractions of the screen.
    Vector2 initial_pos{0.5f, -0.05f};

    // Stored with scenes, for others to read.
    float attraction_max = 0.5f;
    float attraction = 10;
    bool UseVisualScriptEvent = false;
    std::string VisualScriptEventSetDrawable = "SetDrawable";
    std::string VisualScriptEventIterationStart = "IterationStart";
    std::string VisualScriptEventIterationEnd = "IterationEnd";

private:
    /// How far the hand has come along one path.
    struct Tracing {
        int path = 0;
        int firstPoint = 0;
        /// 1 or -1.
        int direction = 1;
        int pointsPassed = 0;
    };

    /// What is left of one frame's movement.
    struct Movement {
        Vector3 position;
        float unitsPerSecond;
        float seconds;
        bool reachedWaypoint = false;
        bool endedIteration = false;
    };

    void WhenStarted() override { InitHandRenderer(); }
    void EachFrame() override;

    // Zones
    static bool IsValidDrawable(const Ref<ContourDrawable>& zone, bool temporarily);
    static const std::vector<PaintPath>* GetValidPaintPaths(const Ref<ContourDrawable>& zone);
    void ClearDrawables();
    void ClearCurrentDrawable();
    void UpdateDrawables();
    void SelectNextDrawable(bool wrap);
    void SetCurrentDrawable(const Ref<ContourDrawable>& zone);
    int CountCandidateDrawables() const;
    /// -1 without a current zone.
    int DrawableIndex() const;

    // Paths
    void NextPathOrDrawable(bool wrap);
    void FindNearestPath();
    void FindClosestPoint(int path, int sign, Vector2 from, float& bestDistance);
    int WrappedPointID(const PaintPath& path) const;
    Vector3 CurrentWaypoint();
    bool SelectNextWaypoint();

    // The hand
    bool UpdateVisibility(float lastPress);
    void Restart();
    bool MoveHand();
    void Glide(Movement& movement, Vector3 waypoint);
    void Fade(Movement& movement, Vector3 waypoint);
    void LeadMouse(bool reachedWaypoint);
    void InitHandRenderer();
    void HideHand(bool force);
    void ShowHand(bool force);
    void SetHandAlpha(float alpha);
    void Broadcast(const std::string& eventName) const;

    std::vector<Ref<ContourDrawable>> drawables;
    Ref<ContourDrawable> drawable;
    Rect drawableRect;
    std::vector<PaintPath> paintPaths;
    std::vector<bool> usedPaths;
    std::optional<Tracing> tracing;
    /// Paths begun in this iteration, zones made current, and iterations started.
    int pathCounter = 0;
    int drawableCounter = 0;
    int iterationCounter = 0;

    Ref<Renderer> handRenderer;
    bool handIsHidden = false;
    bool reactsToUser = true;
    bool hasPrevWaypoint = false;
    bool hasNextWaypoint = false;
    bool finalPauseIsDue = false;
    float waitPeriod = 0;
    float timeSinceHint = 0;
    float timeToUnpause = 0;
    std::optional<float> fadeStart;
};

}  // namespace Tavo::ToolKit
