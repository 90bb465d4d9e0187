/*
 * Declares a window that gets its input by injection and its exit command through SetCommand, and
 * leads both ways home into one handler.
 */
#pragma once

#include "app_flow/common/toolkit.h"
#include "app_flow/navigation/module_exit_type.h"
#include "interaction/windows/base_view.h"
#include "interaction/windows/commands.h"

namespace Tavo::ToolKit {
class IGameInput;
class UIButton;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

/// The choose screen's way home: its button, and the back key.
class ChooseMainWindow : public BaseView, public IInvoker<ModuleExitType> {
public:
    static void Describe(Type<ChooseMainWindow>& type);

    // Must run before InternalInitialize, which subscribes to this input.
    void Construct(Ref<IGameInput> gameInput) { input = std::move(gameInput); }
    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }

private:
    void InternalInitialize() override;
    void InternalDispose() override;
    void OnHomeButtonClickedHandler();

    Ref<UIButton> homeButton;
    // Has to be set before the home button or the back key is used, since the handler executes it
    // without a test.
    Ref<ICommand<ModuleExitType>> command;
    Ref<IGameInput> input;
};

}  // namespace Tavo::Plimsy
