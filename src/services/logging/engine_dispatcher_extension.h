#pragma once

#include <functional>

/// Gets work onto the main thread.
namespace Tavo::ToolKit::EngineDispatcherExtension {

/// Makes the calling thread the main one, unless one was named before.
void Initialize();
bool IsMainThread();

/// Runs the action at once on the main thread; from any other, at the dispatcher's next step.
void Execute(std::function<void()> action);

}  // namespace Tavo::ToolKit::EngineDispatcherExtension
