/*
 * Registers the component types of the drawing extras and passes each zone that asks for a hint to
 * the scene's hint animator.
 */
#include "drawing/extras/register.h"

#include "drawing/contour/contour_drawable.h"
#include "drawing/extras/contour_frame_anim.h"
#include "drawing/extras/drawable_hint_animator.h"
#include "drawing/extras/painting_performance_test.h"
#include "drawing/extras/screen_flashes.h"

namespace Tavo::ToolKit {

void RegisterDrawingExtras() {
    RegisterTypes<DrawableHintAnimator, ContourFrameAnim, SceneFader, Screenshotter, PaintingPerformanceTest,
                  PausedGameRestarter>();
    // The animator is looked up at each event, so scenes may come and go; without one the request
    // is dropped. Every call subscribes once more, so call this function once.
    ContourDrawable::OnHintWanted.Subscribe([](ContourDrawable& zone) {
        if (const Ref<DrawableHintAnimator> hints = DrawableHintAnimator::Instance()) hints->SetDrawable(zone);
    });
}

}  // namespace Tavo::ToolKit
