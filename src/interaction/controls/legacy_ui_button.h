#pragma once

#include "interaction/controls/wobble_button.h"

namespace Tavo::ToolKit::Legacy {

/// The button of the older front end. It owns its object's scale, and sets it in every frame.
class UIButton : public WobbleButton {
public:
    static void Describe(Type<UIButton>& type);

    /// Locked by the parental gate and the review view, and while not interactable.
    bool isLockTouch() const;

private:
    bool IsLocked() const override { return isLockTouch(); }
    void EachFrameLate() override;

    /// Multiplies the scale while pressed.
    Vector3 highlightingScale{1.02f, 1.02f, 1};
};

}  // namespace Tavo::ToolKit::Legacy
