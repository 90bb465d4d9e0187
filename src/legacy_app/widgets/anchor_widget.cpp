/*
 * Places a widget at an edge, a corner or the middle of the screen, or against a side of another
 * widget, and then shifts and scales it by the screen's aspect ratio. After a wait at the start,
 * `ResizeWidget` lets `Place` run once; a widget it depends on is placed first. Positions come
 * from renderer bounds, so a widget without a renderer receives just the offset and the scale.
 */
#include "legacy_app/widgets/anchor_widget.h"

#include "engine/core/type.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "foundation/screen/screen_utilities.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using AnchorType = AnchorWidget::AnchorType;

/// Which way from the middle of the screen, or of the other widget, the anchor lies.
Vector2 SideOf(AnchorType anchor) {
    using enum AnchorType;
    switch (anchor) {
        case TopLeft: return {-1, 1};
        case TopRight: return {1, 1};
        case BottomLeft: return {-1, -1};
        case BottomRight: return {1, -1};
        case TopMidle:
        case RelativeTop: return {0, 1};
        case BottomMidle:
        case RelativeBottom: return {0, -1};
        // The relative names are mirrored: `RelativeRight` puts this widget to the left of the
        // other, and `RelativeLeft` to its right.
        case LeftMidle:
        case RelativeRight: return {-1, 0};
        case RightMidle:
        case RelativeLeft: return {1, 0};
        default: return {0, 0};
    }
}

std::optional<Vector2> HalfSizeOf(const Ref<SceneObject>& object) {
    // Extents reach from the centre to the edge, so they are half the size, in world units.
    const Ref<Renderer> renderer = object ? object->GetComponent<Renderer>() : nullptr;
    return renderer ? std::optional(Vector2(renderer->WorldBounds().extents)) : std::nullopt;
}

}  // namespace

void AnchorWidget::Describe(Type<AnchorWidget>& type) {
    type.Field("waitFrameToResize", &AnchorWidget::waitFrameToResize)
        .Field("relativeWidget", &AnchorWidget::relativeWidget)
        .Field("rendererWidget", &AnchorWidget::rendererWidget)
        .Field("anchor", &AnchorWidget::anchor)
        .Field("_offset", &AnchorWidget::offset)
        .Field("applyScaleCoef", &AnchorWidget::applyScaleCoef)
        .Field("_scaleCoef", &AnchorWidget::scaleCoef)
        .Field("_workCamera", &AnchorWidget::workCamera);
}

void AnchorWidget::WhenStarted() {
    // Another widget that refers to this one may have placed it during the wait; the call then
    // does nothing.
    StartRoutine(RoutineHelper::WaitThenCallback(waitFrameToResize, [this] { ResizeWidget(); }));
}

void AnchorWidget::ResizeWidget() {
    // The offset is added to the current position and the scale multiplies the current one, so a
    // second run would apply them twice.
    if (!isResize) Place();
}

void AnchorWidget::Place() {
    // Set first, because two widgets may name each other.
    isResize = true;
    // The other widget has to stand in its final place before its position and bounds are read
    // below.
    if (const auto other = relativeWidget ? relativeWidget->GetComponent<AnchorWidget>() : nullptr)
        other->ResizeWidget();

    const VornAppAspectRatio aspect = ScreenUtilities::GetAspectRatio(WorkCamera());
    Transform& own = transform();
    // The anchor decides x and y; the depth stays as it was.
    if (const auto position = AnchoredPosition()) own.SetPosition({*position, own.Position().z});
    // The offset applies in the parent's space and on top of the anchored position, so it has to
    // follow it.
    own.SetLocalPosition(own.LocalPosition() + ForAspect(offset, aspect, Vector3(0)));
    if (applyScaleCoef) own.SetLocalScale(own.LocalScale() * ForAspect(scaleCoef, aspect, Vector3(1)));
}

std::optional<Vector2> AnchorWidget::AnchoredPosition() const {
    const auto halfSize = HalfSizeOf(rendererWidget ? rendererWidget : Ref<SceneObject>(sceneObject()));
    if (!halfSize || anchor == AnchorType::None) return std::nullopt;
    const Vector2 side = SideOf(anchor);
    // Relies on the relative anchors coming last in the enum, from `RelativeLeft` on. For
    // `TopRight` on a screen of 1920 by 1080, (1 + 1) / 2 gives the pixel (1920, 1080); taking off
    // the half size then brings the widget inside the screen.
    if (anchor < AnchorType::RelativeLeft)
        return Vector2(WorkCamera()->ScreenToWorld((side + 1.0f) / 2.0f * Screen::Size())) - side * *halfSize;
    const auto otherHalfSize = HalfSizeOf(relativeWidget);
    // Without another widget that has a renderer, this one keeps its position.
    if (!otherHalfSize) return std::nullopt;
    // The two half sizes make the edges touch: with the other at x 10, half widths of 3 and 2 and
    // a side of 1, the centre lands at 15. On the axis where the side is 0 the centres line up.
    return Vector2(relativeWidget->transform().Position()) + side * (*otherHalfSize + *halfSize);
}

}  // namespace Tavo::ToolKit::Legacy
