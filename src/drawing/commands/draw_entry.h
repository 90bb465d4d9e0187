#pragma once

#include <vector>

#include "drawing/contour/contour_drawable.h"

namespace Tavo::ToolKit {

/// One step of a drawing: the zones that are traced together. Its queries look only at those that are active.
class DrawEntry {
public:
    /// Leaves out objects without a zone, and zones that show a saved painting.
    DrawEntry(const std::vector<Ref<SceneObject>>& objects, bool absSize);

    void Begin(bool force);
    /// With a negative direction the paintings fade away too.
    void End(bool force, int fadeDirection);
    void Reset();
    /// Only the first call counts.
    void AutoWin();

    bool IsEmpty() const { return Drawables.empty(); }
    /// Between `Begin` and `End`.
    bool IsActive() const { return active; }
    /// That of the least complete zone.
    float TotalCompleteness() const;
    float VolatileCompleteness() const { return TotalCompleteness(); }
    bool AllComplete() const;
    bool NextONComplete() const;
    bool CompletenessIsCalculated() const;
    bool DrawingEnabled() const;
    /// Also while a zone fades out.
    bool IsDrawing() const;
    bool IsTransitionaryState() const;
    bool IsPaintingState() const;

    /// The main camera as it was when the step was first drawn.
    float CameraSize() const;
    Vector3 CameraPos() const;
    Rect ScreenRect() const;

    std::vector<Ref<ContourDrawable>> Drawables;
    /// From the screen's centre to the zones' when the entry was made, in screen sizes.
    Vector2 CamOffset{0};
    float MarkerScale = 1;
    float EraserScale = 1;

private:
    std::vector<Ref<ContourDrawable>> LiveZones() const;

    bool autowinRequested = false;
    bool active = false;
};

}  // namespace Tavo::ToolKit
