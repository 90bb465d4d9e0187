#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

/// The two things to do with a character that has been painted before.
enum class ChooseButtonType { ToDraw, ToPlay };
TAVO_ENUM(ChooseButtonType, ToDraw, ToPlay)

/// Which button was tapped.
struct ChooseButtonEventArgs {
    Plimsy::ChooseButtonType ChooseButtonType;
};

/// One of the choose screen's big buttons.
class ChooseButton : public Component, public IClickListener {
public:
    static void Describe(Type<ChooseButton>& type);

    ChooseButtonType ButtonType() const { return buttonType; }

    void OnFingerDown() override {}
    void OnFingerUp() override { OnClicked(*this, {buttonType}); }
    void OnClick() override {}

    Event<ChooseButton&, const ChooseButtonEventArgs&> OnClicked;

private:
    ChooseButtonType buttonType = ChooseButtonType::ToDraw;
};

}  // namespace Tavo::Plimsy
