/*
 * Sets the button's scale late in each frame, after the base class has done its own late work, and
 * locks the button while certain views are shown.
 */
#include "interaction/controls/legacy_ui_button.h"

namespace Tavo::ToolKit::Legacy {

void UIButton::Describe(Type<UIButton>& type) {
    type.Base<WobbleButton>().Field("_highlightingScale", &UIButton::highlightingScale);
}

bool UIButton::isLockTouch() const {
    return !Interactable() || IsViewShown(VornAppUIViewMode::ParentalGateView | VornAppUIViewMode::ReviewView);
}

void UIButton::EachFrameLate() {
    WobbleButton::EachFrameLate();
    // During a reaction the scale is left alone, as writing it here would overwrite the animation.
    if (!IsReacting()) transform().SetLocalScale(IsHighlighting() ? RestScale() * highlightingScale : RestScale());
}

}  // namespace Tavo::ToolKit::Legacy
