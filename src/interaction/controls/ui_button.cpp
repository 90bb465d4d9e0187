/*
 * Swells the button's wobbling part while it is highlighted or, with `usePointerDown`, starts the
 * reaction as soon as it is pressed.
 */
#include "interaction/controls/ui_button.h"

namespace Tavo::ToolKit {

void UIButton::Describe(Type<UIButton>& type) {
    type.Base<WobbleButton>()
        .Field("widget", &UIButton::widget)
        .Field("usePointerDown", &UIButton::usePointerDown)
        .Field("highlightScale", &UIButton::highlightScale);
}

void UIButton::Press() { usePointerDown ? StartReaction() : SetHighlighted(true); }

void UIButton::SetHighlighted(bool value) {
    WobbleButton::SetHighlighted(value);
    const float swell = value ? highlightScale : 0;
    // The swell is added to x and y: a rest scale of 1 with a `highlightScale` of 0.1 becomes 1.1.
    WobblingTransform().SetLocalScale(RestScale() + Vector3(swell, swell, 0));
}

}  // namespace Tavo::ToolKit
