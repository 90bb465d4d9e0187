/*
 * Flies an orthographic camera until the chosen objects fit the part of the screen that banners
 * and the safe area leave free. The framing fields are set first; GoFly then measures banners and
 * objects, works out the target and starts the clock. EachFrameLate moves the camera from start to
 * target and clears the flying flag on arrival. LoadCam flies to a given state without measuring
 * anything. Fields with a small-screen twin are chosen by isSmallScreen at the moment of aiming.
 */
#include "scenario/focus_camera/super_cam2.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

constexpr float SmallScreenInches = 7.2f;
/// Renderers below this extent, or this area, are specks that must not widen the view.
constexpr float SmallestExtent = 0.3f;

Ref<SuperCam2> theInstance;

ILog& Logger() { return LogFactory::CreateFor<SuperCam2>(); }

// A reference may still lead to a camera that is on its way out, by itself or along with its
// object.
bool IsUsable(const Ref<SuperCam2>& camera) {
    return camera && !camera->IsBeingDestroyed() && !camera->sceneObject().IsBeingDestroyed();
}

bool IsEmpty(const Bounds& bounds) { return bounds.extents == Vector3(0); }

// Extents of zero mean that nothing has been measured yet. The first real bounds replace such a
// sum, since widening it would also draw in the point where the empty one stands.
void Merge(Bounds& sum, const Bounds& more) {
    if (IsEmpty(sum)) {
        sum = more;
    } else if (!IsEmpty(more)) {
        sum.Encapsulate(more);
    }
}

/// Lengthens the longer side of a tilted renderer's bounds, and turns the two sides into each other towards 90 degrees.
Bounds CorrectForTilt(Bounds bounds, float degrees) {
    // Folds the angle into 0 to 90, as a half turn or a mirrored tilt covers the same box: 200
    // becomes 20, and 150 becomes 30.
    float tilt = std::fmod(degrees, 180.0f);
    if (tilt > 90) tilt = 180 - tilt;

    float x = bounds.extents.x;
    float y = bounds.extents.y;
    // The stretch is greatest at 45 degrees, where it is 1/6. Extents of 4 by 2 then have a ratio
    // of 2, so 4 grows to about 4.67, and the blend below makes both sides about 3.33. The shorter
    // side must not be 0, which the area test in CalcObjectBound ensures.
    const float stretch = std::min(tilt, 90 - tilt) / 270;
    x > y ? x *= Lerp(1.0f, x / y, stretch) : y *= Lerp(1.0f, y / x, stretch);
    bounds.extents.x = Lerp(x, y, tilt / 90);
    bounds.extents.y = Lerp(y, x, tilt / 90);
    return bounds;
}

}  // namespace

void SuperCam2::Describe(Type<SuperCam2>& type) {
    type.Field("cam", &SuperCam2::cam)
        .Field("objectsForFocus", &SuperCam2::objectsForFocus)
        .Field("animDuration", &SuperCam2::animDuration)
        .Field("objectSpace", &SuperCam2::objectSpace)
        .Field("objectSpaceSmall", &SuperCam2::objectSpaceSmall)
        .Field("useUiSpace", &SuperCam2::useUiSpace)
        .Field("dontCheckChildInObjects", &SuperCam2::dontCheckChildInObjects)
        .Field("horizontalPos", &SuperCam2::horizontalPos)
        .Field("horizontalPosSmall", &SuperCam2::horizontalPosSmall)
        .Field("verticalPos", &SuperCam2::verticalPos)
        .Field("verticalPosSmall", &SuperCam2::verticalPosSmall)
        .Field("objectsBannerUp", &SuperCam2::objectsBannerUp)
        .Field("objectsBannerDown", &SuperCam2::objectsBannerDown)
        .Field("objectsBannerLeft", &SuperCam2::objectsBannerLeft)
        .Field("objectsBannerRight", &SuperCam2::objectsBannerRight)
        .Field("uiCam", &SuperCam2::uiCam)
        .Field("flyingCurve", &SuperCam2::flyingCurve);
}

// Prefers the remembered camera, then one found in the scene, and only then adds a new one to the
// main camera's object.
Ref<SuperCam2> SuperCam2::instance() {
    if (IsUsable(theInstance)) return theInstance;
    for (const Ref<SuperCam2>& found : FindComponents<SuperCam2>()) {
        if (IsUsable(found)) return theInstance = found;
    }
    const Ref<Camera> main = Camera::Main();
    theInstance = main->sceneObject().AddComponent<SuperCam2>();
    theInstance->cam = theInstance->uiCam = main;
    return theInstance;
}

void SuperCam2::WhenCreated() {
    theInstance = this;
    // A screen of 1920 by 1080 at 400 dpi has a diagonal of about 5.5 inches and is small. When
    // the dpi is unknown, the screen counts as big.
    isSmallScreen = Screen::Dpi() > 0 && glm::length(Screen::Size()) / Screen::Dpi() < SmallScreenInches;
    flying = false;
}

void SuperCam2::WhenStarted() {
    if (!cam) cam = Camera::Main();
    CalcBannersSize();
}

Camera& SuperCam2::Cam() {
    // Also when asked before the start, or after the camera has gone.
    if (!cam) cam = Camera::Main();
    return *cam;
}

// Focusing

void SuperCam2::Focuson(const Focus& focus, Objects objects) {
    FocusonCore(focus);
    objectsForFocus = std::move(objects);
    GoFly();
}

// The given bounds are used for this flight alone; objectsForFocus keeps its former content.
void SuperCam2::Focuson(const Bounds& bounds, const Focus& focus) {
    FocusonCore(focus);
    GoFly(bounds);
}

// A negative size asks for the default of this kind of screen, and negative offsets become 0. Both
// twins get the same value, so an earlier setting for one kind of screen does not survive.
void SuperCam2::FocusonCore(const Focus& focus) {
    animDuration = focus.time;
    useUiSpace = !focus.noint;
    dontCheckChildInObjects = focus.nochild;
    objectSpace = objectSpaceSmall = focus.size >= 0 ? focus.size : isSmallScreen ? SizeSmall : Size;
    horizontalPos = horizontalPosSmall = std::max(focus.hpos, 0.0f);
    verticalPos = verticalPosSmall = std::max(focus.vpos, 0.0f);
}

bool SuperCam2::PrepareDataForFly(const std::optional<Bounds>& bounds) {
    // These two only write to the log. Dividing by a size of 0 gives no finite result, and an
    // empty list gives bounds without extent; Aim turns both down.
    if (objectSpace == 0 || objectSpaceSmall == 0) Logger().Warning("CamScript Error: size = 0");
    if (!bounds && objectsForFocus.empty()) Logger().Error("CamScript Error: objectsFor Focus array is empty");
    start = SaveCam();
    CalcBannersSize();
    return Aim(bounds ? *bounds : CalcObjectBound());
}

// Jumps without a flight. It uses the banner sizes measured last, and the given kind of screen
// stays in force afterwards.
void SuperCam2::moveCamaraNow(bool useSmallScreen) {
    isSmallScreen = useSmallScreen;
    if (Aim(CalcObjectBound())) Show(target);
}

bool SuperCam2::Aim(const Bounds& bounds) {
    const Edges indents = CalcIndentsSize();
    const float size = CalcCamSize(bounds, indents);
    const Vector3 position = CalcCamPosition(bounds, indents, size);
    // The indents on one axis must leave something over, as CalcCamSize divides by the rest.
    const bool hasRoom = indents.left + indents.right < 1 && indents.up + indents.down < 1;
    // One test on the sum is enough, because an infinity or NaN in any part carries through.
    const bool isUsable = hasRoom && size > 0 && std::isfinite(size + position.x + position.y);
    if (!isUsable) Logger().Warning("The camera stays where it is: there is nothing to fit, or no room for it");
    target = isUsable ? CamState{position, size} : SaveCam();
    return isUsable;
}

// An orthographic size is half the height of the view, so it compares directly with extents. With
// extents of 6 by 2, an aspect of 2, 0.2 covered above and an objectSpace of 0.8, height needs 2 /
// 0.8 = 2.5 and width 6 / 2 = 3. The larger wins, and 3 / 0.8 gives 3.75.
float SuperCam2::CalcCamSize(const Bounds& bounds, const Edges& indents) {
    const float toFitHeight = bounds.extents.y / (1 - indents.up - indents.down);
    const float toFitWidth = bounds.extents.x / Cam().Aspect() / (1 - indents.left - indents.right);
    return std::max(toFitHeight, toFitWidth) / (isSmallScreen ? objectSpaceSmall : objectSpace);
}

// Moves the camera towards the more covered side, which puts the objects in the middle of the free
// part. With 0.2 covered on the left, a size of 5 and an aspect of 2, the camera goes 2 units
// left. Positive offsets move it left and down, so the objects appear further right and up. The
// depth stays.
Vector3 SuperCam2::CalcCamPosition(const Bounds& bounds, const Edges& indents, float size) {
    const float across = indents.right - indents.left - (isSmallScreen ? horizontalPosSmall : horizontalPos);
    const float upwards = indents.up - indents.down - (isSmallScreen ? verticalPosSmall : verticalPos);
    return {bounds.center.x + across * size * Cam().Aspect(), bounds.center.y + upwards * size,
            Cam().transform().Position().z};
}

// Measuring

Bounds SuperCam2::CalcObjectBound() const {
    Bounds sum;
    for (const Ref<SceneObject>& object : objectsForFocus) {
        if (!object) continue;
        for (const Ref<Renderer>& renderer : dontCheckChildInObjects ? object->GetComponents<Renderer>()
                                                                     : object->GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            // The area test also drops long thin shapes: extents of 5 by 0.05 make 0.25 and are
            // skipped.
            if (glm::length(bounds.extents) < SmallestExtent || bounds.extents.x * bounds.extents.y < SmallestExtent)
                continue;
            Merge(sum, CorrectForTilt(bounds, renderer->transform().EulerAngles().z));
        }
    }
    return sum;
}

Bounds SuperCam2::GetBannerBounds(const Objects& banners) {
    Bounds sum;
    for (const Ref<SceneObject>& object : banners) {
        if (!object) continue;
        for (const Ref<Canvas>& canvas : object->GetComponentsInChildren<Canvas>()) {
            // A banner counts double: its whole size reaches out on each side of its position.
            const Ref<RectTransform> area = canvas->GetComponent<RectTransform>();
            if (area)
                Merge(sum, {Cam().WorldToScreen(canvas->transform().Position()), Vector3(area->LocalRect().Size(), 0)});
        }
    }
    return sum;
}

void SuperCam2::CalcBannersSize() {
    // Gives the part of the screen from an edge to the inner side of its banners. On a width of
    // 1920, a left banner that ends at 192 and a right one that begins at 1728 each cover 0.1.
    const auto share = [this](const Objects& banners, int axis, bool isFarEdge) {
        const Bounds bounds = GetBannerBounds(banners);
        const float screen = Screen::Size()[axis];
        const float covered = isFarEdge ? screen - bounds.Min()[axis] : bounds.Max()[axis];
        // Without the test for empty bounds, a missing banner at a far edge would seem to cover
        // the whole screen.
        return IsEmpty(bounds) ? 0 : std::max(covered, 0.0f) / screen;
    };
    banner = {.left = share(objectsBannerLeft, 0, false),
              .right = share(objectsBannerRight, 0, true),
              .up = share(objectsBannerUp, 1, true),
              .down = share(objectsBannerDown, 1, false)};
}

// Takes the larger of safe area and banner on each side and not their sum, since both are measured
// from the same edge. Without useUiSpace the banners drop out, but the safe area still counts.
SuperCam2::Edges SuperCam2::CalcIndentsSize() const {
    Logger().Info("Bounds: l {0}, r {1}, u {2}, d {3}", banner.left, banner.right, banner.up, banner.down);
    const Vector2 low = Screen::SafeArea().Min() / Screen::Size();
    const Vector2 high = 1.0f - Screen::SafeArea().Max() / Screen::Size();
    const Edges covered = useUiSpace ? banner : Edges();
    return {.left = std::max(low.x, covered.left),
            .right = std::max(high.x, covered.right),
            .up = std::max(high.y, covered.up),
            .down = std::max(low.y, covered.down)};
}

// Flying

void SuperCam2::GoFly(const std::optional<Bounds>& bounds) {
    if (isStop) return;
    // When Aim finds no usable target, flying stays false, and a command that waits for the flight
    // ends. The clock is read afterwards, so the time spent measuring is not taken from the
    // flight.
    flying = PrepareDataForFly(bounds);
    timeStartFly = Tavo::Time::PreciseRealNow();
}

SuperCam2::CamState SuperCam2::SaveCam() { return {Cam().transform().Position(), Cam().OrthographicSize()}; }

// Does not look at isStop, unlike GoFly. An unusable state makes the camera fly from its place to
// the same place, so a waiting command still takes the full time.
void SuperCam2::LoadCam(const CamState& state, float time) {
    start = SaveCam();
    const bool isUsable = state.size > 0 && std::isfinite(state.size + state.pos.x + state.pos.y + state.pos.z);
    if (!isUsable) Logger().Warning("The camera stays where it is: the size or position is unusable");
    target = isUsable ? state : start;
    animDuration = time;
    timeStartFly = Tavo::Time::PreciseRealNow();
    flying = true;
}

// Also sets isStop, which makes GoFly return without doing anything.
void SuperCam2::StopFly(bool setFinalPos) {
    if (setFinalPos && target.size > 0) Show(target);
    isStop = true;
    flying = false;
}

void SuperCam2::Show(const CamState& state) {
    Cam().SetOrthographicSize(state.size);
    Cam().transform().SetPosition(state.pos);
}

void SuperCam2::EachFrameLate() {
    if (!flying) return;
    const auto elapsed = static_cast<float>(Tavo::Time::PreciseRealNow() - timeStartFly);
    // A duration of 0 or less gives a share of 1, so the camera arrives in the first frame.
    const float share = animDuration > 0 ? elapsed / animDuration : 1;
    const float eased = flyingCurve.Empty() ? share : flyingCurve.Evaluate(share);
    Show({Lerp(start.pos, target.pos, eased), Lerp(start.size, target.size, eased)});
    // Cleared only after Show, so the last step is on screen before the flight counts as over.
    flying = share < 1;
}

}  // namespace Tavo::ToolKit
