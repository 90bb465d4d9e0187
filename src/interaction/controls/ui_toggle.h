#pragma once

#include "interaction/controls/ui_button.h"

namespace Tavo::ToolKit {

/// A button with an active and an inactive state, which its subclass shows and records.
class BaseToggleButton : public UIButton {
public:
    static void Describe(Type<BaseToggleButton>& type);

    bool IsActive() const { return isActive; }
    /// The button's first frame replaces an earlier state with `isActiveOnStart`.
    void ChangeState(bool active) { active ? SetActiveState() : SetInActiveState(); }

    virtual void SetActiveState() = 0;
    virtual void SetInActiveState() = 0;

protected:
    void WhenStarted() override;
    void SetIsActive(bool value) { isActive = value; }

private:
    bool isActiveOnStart = false;
    bool isChangeOnClick = false;
    bool isActive = false;
};

/// A toggle button that shows one object while it is active and, if it has one, another while it is not.
class UIToggle : public BaseToggleButton {
public:
    static void Describe(Type<UIToggle>& type);

    void SetActiveState() override { Show(true); }
    void SetInActiveState() override { Show(false); }

private:
    void Show(bool active);

    Ref<SceneObject> activeSceneObject;
    Ref<SceneObject> inActiveSceneObject;
};

}  // namespace Tavo::ToolKit
