#pragma once

#include "app_flow/draw/draw_module_mediator.h"
#include "app_flow/navigation/module_exit_type.h"
#include "interaction/windows/base_view.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::ToolKit {
class AnimationSystem;
class ContourAnalyzisSettings;
class IGameInput;
class UIButton;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class DrawingNavigationView;
class IDrawModel;
class ToolsView;

/// The window round a drawing: home, the palette and the arrows. It has the focus camera keep clear of them, and puts
/// the camera back when it closes.
class DrawMainWindow : public BaseView, public IMediationInvoker<DrawResultType>, public IInvoker<ModuleExitType> {
public:
    static constexpr const char* ShowAnimationKey = "Show";
    static constexpr const char* HideAnimationKey = "Hide";

    static void Describe(Type<DrawMainWindow>& type);

    void Construct(Ref<IDrawModel> drawModel, Ref<ContourAnalyzisSettings> settings, Ref<IGameInput> gameInput);

    /// Brings the controls in, and then reports `UiShown`.
    void Show();

    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }
    void SetMediator(Ref<IMediator<DrawResultType>> value) override { mediator = std::move(value); }
    /// On `Drawn` takes the controls away, and then reports `UiHidden`.
    void MediatorAction(DrawResultType result) override;

private:
    void InternalInitialize() override;
    void InternalDispose() override;

    /// A callback that does nothing once the window has closed.
    Action WhileOpen(void (DrawMainWindow::*step)());
    void ShowTools();
    void BeginDrawing();
    void ReportHidden() { mediator->Execute(DrawResultType::UiHidden); }
    void GoHome() { command->Execute(ModuleExitType::ToGallery); }
    void RestoreCamera();

    Ref<UIButton> homeButton;
    Ref<ToolsView> toolsView;
    Ref<DrawingNavigationView> drawingNavigationView;
    Ref<AnimationSystem> animationSystem;
    Ref<SceneObject> navigationContainer;

    Ref<IDrawModel> model;
    Ref<ContourAnalyzisSettings> contourAnalysisSettings;
    Ref<IGameInput> input;
    Ref<ICommand<ModuleExitType>> command;
    Ref<IMediator<DrawResultType>> mediator;
    Ref<SuperCam2> cameraFocusService;
    SuperCam2::CamState originalCam;
};

}  // namespace Tavo::Plimsy
