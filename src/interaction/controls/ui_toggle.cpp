/*
 * Keeps a two-state button and the objects that show its state in step. Start and click both go
 * through ChangeState, whose subclass override records the state and switches the objects.
 */
#include "interaction/controls/ui_toggle.h"

namespace Tavo::ToolKit {

void BaseToggleButton::Describe(Type<BaseToggleButton>& type) {
    type.Base<UIButton>()
        .Field("isActiveOnStart", &BaseToggleButton::isActiveOnStart)
        .Field("isChangeOnClick", &BaseToggleButton::isChangeOnClick)
        .Method("ChangeState", &BaseToggleButton::ChangeState);
}

void BaseToggleButton::WhenStarted() {
    UIButton::WhenStarted();
    // Runs for false as well, so that the objects match the state whatever the scene was saved
    // with.
    ChangeState(isActiveOnStart);
    OnClick.Subscribe(this, [this] {
        if (isChangeOnClick) ChangeState(!isActive);
    });
}

void UIToggle::Describe(Type<UIToggle>& type) {
    type.Base<BaseToggleButton>()
        .Field("activeSceneObject", &UIToggle::activeSceneObject)
        .Field("inActiveSceneObject", &UIToggle::inActiveSceneObject);
}

void UIToggle::Show(bool active) {
    SetIsActive(active);
    activeSceneObject->SetActive(active);
    if (inActiveSceneObject) inActiveSceneObject->SetActive(!active);
}

}  // namespace Tavo::ToolKit
