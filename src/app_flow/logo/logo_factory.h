#pragma once

#include "app_flow/logo/logo_module_controller.h"
#include "app_flow/managers/game_input_system.h"

namespace Tavo::Plimsy {

/// Builds the logo screen's module from its templates, and takes it down again.
class LogoFactory {
public:
    LogoFactory(Ref<LogoModel> model, Ref<IGameInput> input) : model(std::move(model)), input(std::move(input)) {}

    Ref<LogoModuleController> CreateModule();
    void Dispose();

private:
    void CreateController();
    void CreateInput();

    Ref<LogoModel> model;
    Ref<IGameInput> input;
    Ref<LogoModuleController> controller;
    Ref<GameInputSystem> inputSystem;
};

}  // namespace Tavo::Plimsy
