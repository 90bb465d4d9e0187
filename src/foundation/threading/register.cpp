/*
 * Registers both dispatcher types, but subscribes only the toolkit's own for creation after the
 * first scene.
 */
#include "foundation/threading/register.h"

#include "engine/core/application.h"
#include "foundation/threading/engine_dispatcher.h"

namespace Tavo::ToolKit {

void RegisterThreading() {
    RegisterTypes<EngineDispatcher, Core::EngineDispatcher>();
    Application::AfterFirstScene.Subscribe(&EngineDispatcher::Initialize);
}

}  // namespace Tavo::ToolKit
