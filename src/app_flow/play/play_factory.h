#pragma once

#include "app_flow/play/play_model.h"
#include "app_flow/play/play_module_controller.h"

namespace Tavo::Plimsy {

/// Makes and ends the play screen's controller, and puts the character below it.
class PlayFactory : public Tracked, public IPlayFactory {
public:
    explicit PlayFactory(Ref<PlayModel> playModel) : model(std::move(playModel)) {}

    /// The show starts inside this call.
    Ref<PlayModuleController> CreateModule();
    /// The character that was just drawn, or else a new instance of its template.
    Ref<IPlayable> CreateCharacter() override;
    /// Ends the controller and the character.
    void Dispose();

private:
    Ref<PlayModel> model;
    Ref<PlayModuleController> controller;
    Ref<IPlayable> character;
};

}  // namespace Tavo::Plimsy
