/*
 * Small scene helpers that each answer one engine event by changing their object or its canvas.
 */
#include "interaction/helpers/small_components.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Tavo::ToolKit {

void PlatformObjectActive::Describe(Type<PlatformObjectActive>& type) {
    type.Field("isActiveOnAndroid", &PlatformObjectActive::isActiveOnAndroid)
        .Field("isActiveOnIos", &PlatformObjectActive::isActiveOnIos);
}

void DisableWhenFinish::WhenStateLeft(Animator& animator) { animator.sceneObject().SetActive(false); }

// The object must carry a Canvas. The main camera is looked up anew each time, so enabling it
// again picks up a changed one.
void CanvasToCameraLinker::WhenEnabled() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(Camera::Main());
}

}  // namespace Tavo::ToolKit
