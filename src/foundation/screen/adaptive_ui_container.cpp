/*
 * Rescales an interface root by the ratio of the camera's present size to a designed one. The
 * first adaptation is queued for the end of the frame at the start; after it, a late per-frame
 * check reacts to size changes, and a bus message redoes everything. All of them work from the
 * scale and position recorded at the start, so repeated runs do not accumulate.
 */
#include "foundation/screen/adaptive_ui_container.h"

#include "engine/core/event_bus.h"
#include "engine/render/camera.h"
#include "foundation/screen/screen_utilities.h"

namespace Tavo::ToolKit {
namespace {

/// On wider screens the interface grows, so that it still spans them.
constexpr float WidestDesignedAspect = 1.79f;

}  // namespace

void AdaptiveUIContainer::Describe(Type<AdaptiveUIContainer>& type) {
    type.Field("WorkCamera", &AdaptiveUIContainer::WorkCamera)
        .Field("BaseUICamSize", &AdaptiveUIContainer::BaseUICamSize)
        .Field("SensitivityCamSize", &AdaptiveUIContainer::SensitivityCamSize)
        .Field("ShiftAtDeltaCamSize", &AdaptiveUIContainer::ShiftAtDeltaCamSize)
        .Field("AdaptiveCamSize", &AdaptiveUIContainer::AdaptiveCamSize)
        .Field("AdaptiveShiftCamSize", &AdaptiveUIContainer::AdaptiveShiftCamSize);
}

void AdaptiveUIContainer::WhenCreated() { EventBus::Subscribe(AdaptMessage, this, &AdaptiveUIContainer::Adapt); }

void AdaptiveUIContainer::WhenStarted() {
    startScale = transform().LocalScale();
    startPosition = transform().LocalPosition();
    hasStartValues = true;
    if (!WorkCamera) WorkCamera = Camera::Main();
    StartRoutine(AdaptAtEndOfFrame());
}

void AdaptiveUIContainer::EachFrameLate() {
    if (waitingForInitialisation) return;
    if (std::abs(previousCameraSize - WorkCamera->OrthographicSize()) > SensitivityCamSize) AdaptScale();
}

Routine AdaptiveUIContainer::AdaptAtEndOfFrame() {
    co_await EndOfFrame();
    Adapt();
    waitingForInitialisation = false;
}

void AdaptiveUIContainer::Adapt() {
    // The subscription is made at creation, so a message can come before WhenStarted has recorded
    // the pose and chosen a camera.
    if (!hasStartValues) return;
    // This goes first, because AdaptScale divides by the base size and uses the shift set here.
    AdaptToCamera();
    AdaptScale();
}

float AdaptiveUIContainer::DesignedCameraSize() const {
    return ScreenUtilities::CalculateCameraSizeToUIView(WorkCamera);
}

void AdaptiveUIContainer::AdaptToCamera() {
    BaseUICamSize = DesignedCameraSize();
    if (!ShiftAtDeltaCamSize) return;

    shift = (AdaptiveCamSize ? BaseUICamSize : WorkCamera->OrthographicSize()) -
            ScreenUtilities::BaseOrthographicSizeToUI();
    if (AdaptiveShiftCamSize) shift += WorkCamera->transform().Position().y - WorkCamera->transform().LocalPosition().y;
}

void AdaptiveUIContainer::AdaptScale() {
    previousCameraSize = WorkCamera->OrthographicSize();
    // At a camera size of 1152 and a base of 768 the factor is 1.5.
    const float adoptedScale = previousCameraSize / BaseUICamSize;
    if (ShiftAtDeltaCamSize) transform().SetLocalPosition(startPosition + Axis::Up * (adoptedScale * shift));

    Vector3 scale = startScale * adoptedScale;
    if (const float aspect = WorkCamera->Aspect(); aspect > WidestDesignedAspect) {
        // An aspect of 2.148 is 1.2 times the limit, so width and height grow by a further 1.2.
        scale = Vector3(Vector2(scale) * aspect / WidestDesignedAspect, 1);
    }
    transform().SetLocalScale(scale);
}

}  // namespace Tavo::ToolKit
