#pragma once

#include "app_flow/navigation/module_exit_type.h"
#include "app_flow/play/play_module_mediator.h"
#include "interaction/windows/base_view.h"

namespace Tavo {
class ClipPlayer;
namespace ToolKit {
class IDataManager;
class IGameInput;
class UIButton;
}  // namespace ToolKit
}  // namespace Tavo

namespace Tavo::Plimsy {

class PlayModuleButtonEntity;

/// The window over a show: home at all times, and replay, redraw and next once the show has ended.
class PlayMainWindow : public BaseView, public IMediationInvoker<PlayResultType>, public IInvoker<ModuleExitType> {
public:
    static void Describe(Type<PlayMainWindow>& type);

    void Construct(Ref<IDataManager> dataManager, Ref<IGameInput> gameInput);

    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }
    void SetMediator(Ref<IMediator<PlayResultType>> value) override { mediator = std::move(value); }
    /// On `PlayComplete` brings in the buttons that are on offer.
    void MediatorAction(PlayResultType result) override;

private:
    void InternalInitialize() override;
    void InternalDispose() override;

    void GoHome() { command->Execute(ModuleExitType::ToGallery); }
    void Restart();
    void Leave(ModuleExitType exitType);
    Routine HideButtons();
    void MoveButtons(float speed);

    Ref<UIButton> homeButton;
    Ref<UIButton> restartButton;
    Ref<UIButton> redrawButton;
    Ref<UIButton> nextButton;
    /// Its default clip moves the three buttons in.
    Ref<ClipPlayer> buttonsAnimation;

    Ref<PlayModuleButtonEntity> buttonsData;
    Ref<IGameInput> input;
    Ref<ICommand<ModuleExitType>> command;
    Ref<IMediator<PlayResultType>> mediator;
};

}  // namespace Tavo::Plimsy
