/*
 * Places a camera so that a world rectangle shows in the part of the view that GUI panels leave
 * free. Before each cull, FitCam gets that part from FreeArea, projects the target through the
 * camera as it stands, and derives the new position and size from the two. Panels are projected
 * through GUI_Camera instead, and the results meet in viewport space.
 */
#include "drawing/sprite_gui/sprite_gui_cam_fitter.h"

#include <algorithm>

namespace Tavo::ToolKit {

void SpriteGUICamFitter::Describe(Type<SpriteGUICamFitter>& type) {
    using Self = SpriteGUICamFitter;
    type.Field("AnchorUp", &Self::AnchorUp)
        .Field("MarginUp", &Self::MarginUp)
        .Field("AnchorDown", &Self::AnchorDown)
        .Field("MarginDown", &Self::MarginDown)
        .Field("AnchorLeft", &Self::AnchorLeft)
        .Field("MarginLeft", &Self::MarginLeft)
        .Field("AnchorRight", &Self::AnchorRight)
        .Field("MarginRight", &Self::MarginRight)
        .Field("GUI_Camera", &Self::GUI_Camera)
        .Field("TargetRect", &Self::TargetRect);
}

Bounds SpriteGUICamFitter::ProjectBounds(const Bounds& bounds, const Matrix4& matrix, const Camera& camera) {
    const auto corner = [&](int bits) {
        // Each bit picks the low or high side of one axis: 5 is binary 101, so high x, low y, high
        // z. All eight corners count, since a rotation can make any of them the outermost.
        const Vector3 side(bits & 1, (bits >> 1) & 1, (bits >> 2) & 1);
        return camera.WorldToViewport(MultiplyPoint(matrix, bounds.Min() + bounds.Size() * side));
    };
    Bounds projected{corner(0)};
    for (int bits = 1; bits < 8; ++bits) projected.Encapsulate(corner(bits));
    return projected;
}

Vector3 SpriteGUICamFitter::CalcBorderPos(const SpriteGUIWidget& widget, float margin) const {
    const Bounds seen = ProjectBounds(widget.GetBounds(), widget.transform().LocalToWorld(), *GUI_Camera);
    return seen.center + seen.extents * margin;
}

Rect SpriteGUICamFitter::FreeArea() const {
    Rect area = cam->Viewport();
    // A top panel centred at 0.9 with extent 0.1 and margin 1 ends the area at 0.8. The min and
    // max let a panel only shrink the area, never widen it past the view.
    if (AnchorUp) area.SetYMax(std::min(area.YMax(), CalcBorderPos(*AnchorUp, -MarginUp).y));
    if (AnchorDown) area.SetYMin(std::max(area.YMin(), CalcBorderPos(*AnchorDown, MarginDown).y));
    if (AnchorRight) area.SetXMax(std::min(area.XMax(), CalcBorderPos(*AnchorRight, -MarginRight).x));
    if (AnchorLeft) area.SetXMin(std::max(area.XMin(), CalcBorderPos(*AnchorLeft, MarginLeft).x));
    return area;
}

void SpriteGUICamFitter::FitCam() {
    if (!cam || !GUI_Camera || TargetRect.height == 0) return;
    const Rect area = FreeArea();
    // Panels that cover the whole view leave nothing to divide by, so the camera stays where it
    // was.
    if (area.width <= 0 || area.height <= 0) return;

    // Where the view's bottom and top must lie in the world, when the free area shows the target.
    const Bounds target =
        ProjectBounds(Bounds::FromMinMax({TargetRect.Min(), 0}, {TargetRect.Max(), 0}), Matrix4(1), *cam);
    const Rect view = cam->Viewport();
    const auto inWorld = [&](float y) {
        // With a view from 0 to 1, a free height of 0 to 0.8 and a target now spanning 0 to 1, the
        // top maps to 1 / 0.8 = 1.25. The view grows by that factor, and the target then takes up
        // 0.8 of it.
        const Vector2 inArea = (Vector2(view.Center().x, y) - area.Min()) / area.Size();
        return Proj(inArea * Vector2(target.Size()) + Vector2(target.Min()));
    };
    const Vector3 bottom = inWorld(view.YMin());
    const Vector3 top = inWorld(view.YMax());
    cam->transform().SetPosition((bottom + top) / 2.0f);
    cam->SetOrthographicSize(glm::distance(bottom, top) / 2);
}

}  // namespace Tavo::ToolKit
