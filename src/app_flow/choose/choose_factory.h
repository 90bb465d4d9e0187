#pragma once

#include "app_flow/choose/choose_module_controller.h"
#include "app_flow/managers/game_input_system.h"

namespace Tavo::Plimsy {

/// Builds the choose screen's module from its templates, and takes it down again.
class ChooseFactory {
public:
    ChooseFactory(Ref<ChooseModel> model, Ref<IGameInput> input) : model(std::move(model)), input(std::move(input)) {}

    Ref<ChooseModuleController> CreateModule();
    void Dispose();

private:
    void CreateController();
    void CreateInput();

    Ref<ChooseModel> model;
    Ref<IGameInput> input;
    Ref<ChooseModuleController> controller;
    Ref<GameInputSystem> inputSystem;
};

}  // namespace Tavo::Plimsy
