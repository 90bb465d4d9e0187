#pragma once

#include "app_flow/draw/draw_model.h"
#include "app_flow/draw/draw_module_controller.h"

namespace Tavo::Plimsy {

/// Makes and ends the drawing screen's controller, and the character below it.
class DrawFactory : public Tracked, public IDrawFactory {
public:
    explicit DrawFactory(Ref<DrawModel> drawModel) : model(std::move(drawModel)) {}

    Ref<DrawModuleController> CreateModule();
    Ref<IDrawn> CreateDrawCharacter() override;
    /// Unset until the character has been made.
    Ref<SceneObject> DrawingCharacter() const;

    /// Ends the controller, and leaves the character in the scene.
    void Unload();
    /// Ends both.
    void Dispose();

private:
    Ref<DrawModel> model;
    Ref<DrawModuleController> controller;
    Ref<IDrawn> drawingCharacter;
};

}  // namespace Tavo::Plimsy
