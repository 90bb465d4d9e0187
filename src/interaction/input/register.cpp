/*
 * Makes the input components known to the engine by type. The setup of `InputMT` is only
 * subscribed here, so that it waits for the first scene instead of running during registration.
 */
#include "interaction/input/register.h"

#include "engine/core/application.h"
#include "engine/core/type.h"
#include "interaction/input/button_reactions.h"
#include "interaction/input/clean_tv_components.h"
#include "interaction/input/input_mt.h"
#include "interaction/input/input_mt_menu.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::ToolKit {

void RegisterInput() {
    RegisterTypes<InputMT, InputMTButton, InputMTMenu, MouseEmulator>();
    RegisterTypes<ButtonSelectReaction, ButtonSelectReaction2, ButtonToggleReaction, CleanTVComponents>();
    Application::AfterFirstScene.Subscribe(InputMT::AddToInitialization);
}

}  // namespace Tavo::ToolKit
