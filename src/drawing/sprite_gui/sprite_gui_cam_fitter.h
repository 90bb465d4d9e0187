#pragma once

#include "drawing/sprite_gui/sprite_gui_widget.h"
#include "engine/render/camera.h"

namespace Tavo::ToolKit {

/// Moves its camera, before each render, so that a rectangle of the world fills the height that GUI panels leave free.
class SpriteGUICamFitter : public Component, public ICameraListener {
public:
    static void Describe(Type<SpriteGUICamFitter>& type);
    /// The box round the bounds' corners, in the camera's viewport space.
    static Bounds ProjectBounds(const Bounds& bounds, const Matrix4& matrix, const Camera& camera);

    void FitCam();
    /// In viewport space: the widget's centre plus `margin` times its extents.
    Vector3 CalcBorderPos(const SpriteGUIWidget& widget, float margin) const;
    Vector3 Proj(Vector2 viewportPoint) const { return cam->ViewportToWorld({viewportPoint, 0}); }

    /// The panels along the edges. With a margin of 1 the free area begins at a panel's inner edge.
    Ref<SpriteGUIWidget> AnchorUp, AnchorDown, AnchorLeft, AnchorRight;
    float MarginUp = 1, MarginDown = 1, MarginLeft = 1, MarginRight = 1;
    Ref<Camera> GUI_Camera;
    Rect TargetRect;

private:
    void WhenStarted() override { cam = GetComponent<Camera>(); }
    void BeforeCull() override { FitCam(); }

    Rect FreeArea() const;

    Ref<Camera> cam;
};

}  // namespace Tavo::ToolKit
