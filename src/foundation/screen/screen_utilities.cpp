/*
 * Sorts screens into aspect classes and derives camera sizes, scales and plane positions from a
 * designed view. That view is chosen by how the screen is held at first use, so after a rotation
 * the old values stay until ResetAspect is called. Scales, sizes and positions all measure against
 * BaseOrthographicSizeToUI, so they change together with it.
 */
#include "foundation/screen/screen_utilities.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Tavo::ToolKit::ScreenUtilities {
namespace {

using enum VornAppAspectRatio;

// Each value is filled on its own first use. If the screen turns between the two, one is for
// landscape and the other for portrait until both are reset.
std::optional<float> baseAspect;
std::optional<float> baseOrthographicSize;

bool IsLandscape() { return Screen::Width() > Screen::Height(); }

// This gives a reference, so a main camera must exist whenever the argument is unset.
const Camera& OrMain(const Ref<Camera>& camera) { return camera ? *camera : *Camera::Main(); }

// The limits are lower bounds tried from the widest down, so their order matters: 4:3, about
// 1.333, fails at 1.49 and is caught at 1.28. Only the first is strict, so exactly 1.9 is still
// Aspect16by9.
VornAppAspectRatio LandscapeClass(float aspect) {
    if (aspect > 1.9f) return Aspect195by90;
    if (aspect >= 1.7f) return Aspect16by9;
    if (aspect >= 1.59f) return Aspect16by10;
    if (aspect >= 1.49f) return Aspect3by2;
    if (aspect >= 1.28f) return Aspect4by3;
    return aspect >= 1.2f ? Aspect5by4 : AspectOthers;
}

// Here the ratios are upside down: 9:16 is 0.5625 and passes only the last limit. A taller screen,
// such as 0.46, becomes AspectOthers.
VornAppAspectRatio PortraitClass(float aspect) {
    if (aspect >= 0.79f) return Aspect5by4;
    if (aspect >= 0.74f) return Aspect4by3;
    if (aspect >= 0.65f) return Aspect3by2;
    if (aspect >= 0.61f) return Aspect16by10;
    return aspect >= 0.545f ? Aspect16by9 : AspectOthers;
}

}  // namespace

float BaseAspect() {
    if (!baseAspect) baseAspect = IsLandscape() ? 4.0f / 3 : 0.75f;
    return *baseAspect;
}

float BaseOrthographicSizeToUI() {
    if (!baseOrthographicSize) baseOrthographicSize = IsLandscape() ? 768.0f : 1024.0f;
    return *baseOrthographicSize;
}

void ResetAspect() {
    baseAspect.reset();
    baseOrthographicSize.reset();
}

// A square goes to the portrait side, where 1 passes the first limit and gives Aspect5by4.
VornAppAspectRatio ClassOfAspect(float aspect) { return aspect > 1 ? LandscapeClass(aspect) : PortraitClass(aspect); }

VornAppAspectRatio GetAspectRatio(const Ref<Camera>& camera) {
    return ClassOfAspect(camera ? camera->Aspect() : Screen::Aspect());
}

int GetAspectRatioToIndex(const Ref<Camera>& camera) {
    const VornAppAspectRatio ratio = GetAspectRatio(camera);
    // The index is the enumerator's own value, so reordering the enum would change what callers
    // get.
    const int index = static_cast<int>(ratio);
    if (index >= 0 && index < CountTypeAspect) return index;
    if (Application::IsDevelopment())
        EngineLog::Error(Format("This aspect ratio is not supported: {0} (index = {1}).", ratio, index));
    return 0;
}

float ScaleUnitToPoint(const Ref<Camera>& camera) {
    return OrMain(camera).OrthographicSize() / BaseOrthographicSizeToUI();
}

float ScaleUnitToPointForLandscapeLargerThan4By3(const Ref<Camera>& camera) {
    const float aspect = OrMain(camera).Aspect();
    // This relies on the enum's order, in which 3:2, 16:10 and 16:9 come after 4:3.
    const bool wider = aspect > 1 && ClassOfAspect(aspect) > Aspect4by3;
    return ScaleUnitToPoint(camera) * (wider ? 9.0f / 8 : 1);
}

float CalculateCameraSizeToUIView(const Ref<Camera>& camera) {
    const float aspect = OrMain(camera).Aspect();
    const float base = BaseOrthographicSizeToUI();
    // Keeps size times aspect equal to the designed product: with base 768 and aspect 1.25, 768 *
    // 1.33333 / 1.25 is about 819.
    const auto keepingWidthOf = [&](float designedAspect) { return base * (designedAspect / aspect); };
    switch (ClassOfAspect(aspect)) {
        case Aspect4by3: return base;
        case Aspect3by2:
        case Aspect16by10:
        // A class does not tell how the screen is held, so the aspect is tested again: 1.5 and
        // 0.667 are both Aspect3by2 but give 682 and 1152.
        case Aspect16by9: return aspect >= 1 ? 682 : 1152;
        case Aspect195by90: return 900;
        case Aspect5by4: return keepingWidthOf(aspect < 1 ? 0.75f : 1.33333f);
        // Aspects below 0.545 or between 1 and 1.2 end here. With base 1024, an aspect of 0.46
        // gives 1024 * 0.5625 / 0.46, about 1252.
        default: return keepingWidthOf(aspect < 0.55f ? 0.5625f : 1.33333f);
    }
}

Vector3 CalculatePositionToUIView(const Ref<Camera>& camera, float planeZ) {
    return CalculatePositionToUIView(OrMain(camera).transform().Position(), camera, planeZ);
}

Vector3 CalculatePositionToUIView(Vector3 basePosition, const Ref<Camera>& camera, float planeZ) {
    // With a camera size of 900 and a base of 768 the plane rises by 132, and 132 + 768 meets the
    // camera's edge at 900.
    return basePosition + Vector3(0, OrMain(camera).OrthographicSize() - BaseOrthographicSizeToUI(), planeZ);
}

void SetObjectPlane(SceneObject& plane, bool beforeCamera, const Ref<Camera>& camera, float planeZ) {
    const Camera& viewer = OrMain(camera);
    Vector3 position = plane.transform().Position();
    // The first case sets z from the camera, so repeating it changes nothing; the second adds to
    // the object's own z, so each call moves it further.
    position.z = beforeCamera ? viewer.transform().Position().z + planeZ : position.z + 2 * viewer.FarClip();
    plane.transform().SetPosition(position);
}

}  // namespace Tavo::ToolKit::ScreenUtilities
