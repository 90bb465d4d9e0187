#pragma once

#include "engine/ui/rect_transform.h"
#include "interaction/controls/wobble_button.h"

namespace Tavo::ToolKit {

/// The button of the windows: it swells a little while pressed, and wobbles when let go.
class UIButton : public WobbleButton {
public:
    static void Describe(Type<UIButton>& type);

    /// Only the review view locks it; whether it is interactable does not matter.
    bool IsLockTouch() const { return IsViewShown(VornAppUIViewMode::ReviewView); }

private:
    bool IsLocked() const override { return IsLockTouch(); }
    Transform& WobblingTransform() const override { return widget ? widget->transform() : transform(); }
    void Press() override;
    void SetHighlighted(bool value) override;

    /// What wobbles in place of the button itself.
    Ref<RectTransform> widget;
    /// A press starts the wobble at once.
    bool usePointerDown = false;
    /// Added to the scale while pressed.
    float highlightScale = 0.02f;
};

}  // namespace Tavo::ToolKit
