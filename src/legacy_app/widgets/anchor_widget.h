#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "legacy_app/widgets/aspect_tables.h"

namespace Tavo::ToolKit::Legacy {

/// Places its object once: inside an edge or a corner of the screen, or beside another widget.
class AnchorWidget : public Component {
public:
    /// `RelativeLeft` has the other widget on its left, and `RelativeRight` on its right.
    enum class AnchorType {
        None,
        TopLeft,
        TopMidle,
        TopRight,
        BottomLeft,
        BottomMidle,
        BottomRight,
        Center,
        LeftMidle,
        RightMidle,
        RelativeLeft,
        RelativeRight,
        RelativeBottom,
        RelativeTop
    };

    static void Describe(Type<AnchorWidget>& type);

    /// Places the widget unless it has been placed.
    void ResizeWidget();
    void Place();
    Ref<Camera> WorkCamera() const { return workCamera ? workCamera : Camera::Main(); }

    int waitFrameToResize = 1;
    Ref<SceneObject> relativeWidget;
    /// Its renderer gives the widget's size. The widget's own object unless set.
    Ref<SceneObject> rendererWidget;
    AnchorType anchor = AnchorType::TopRight;
    VornAppAspectRatioAndVector3Dictionary offset;
    bool applyScaleCoef = false;
    VornAppAspectRatioAndVector3Dictionary scaleCoef;

private:
    void WhenStarted() override;
    /// Nothing when the anchor, or something that it needs, is missing.
    std::optional<Vector2> AnchoredPosition() const;

    Ref<Camera> workCamera;
    bool isResize = false;
};
TAVO_ENUM(AnchorWidget::AnchorType, None, TopLeft, TopMidle, TopRight, BottomLeft, BottomMidle, BottomRight, Center,
          LeftMidle, RightMidle, RelativeLeft, RelativeRight, RelativeBottom, RelativeTop)

}  // namespace Tavo::ToolKit::Legacy
