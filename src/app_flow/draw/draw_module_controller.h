#pragma once

#include "app_flow/draw/draw_module_mediator.h"
#include "app_flow/navigation/module_exit_type.h"
#include "app_flow/playables/drawn.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

class IDrawModel;

/// Makes the character that is to be drawn.
class IDrawFactory {
public:
    virtual ~IDrawFactory() = default;

    /// Unset without a controller, or when the template cannot be drawn.
    virtual Ref<IDrawn> CreateDrawCharacter() = 0;
};

/// Runs one drawing: it starts the character once the window is shown, and leaves for the show once it is hidden.
class DrawModuleController : public Component,
                             public IMediationInvoker<DrawResultType>,
                             public IInvoker<ModuleExitType> {
public:
    void Initialize(Ref<IDrawModel> drawModel, Ref<IDrawFactory> drawFactory);
    void SetCommand(Ref<ICommand<ModuleExitType>> value) override { command = std::move(value); }
    void SetMediator(Ref<IMediator<DrawResultType>> value) override { mediator = std::move(value); }
    void MediatorAction(DrawResultType result) override;

    /// Stops the character's drawing, or keeps it from starting.
    void Stop();
    /// Destroys the controller's object, but not the character.
    void Unload();

private:
    void InitializeCharacter();

    Ref<ICommand<ModuleExitType>> command;
    Ref<IMediator<DrawResultType>> mediator;
    Ref<IDrawModel> model;
    Ref<IDrawFactory> factory;
    Ref<IDrawn> drawnCharacter;
    bool isStopped = false;
};

}  // namespace Tavo::Plimsy
