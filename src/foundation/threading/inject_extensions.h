#pragma once

namespace Tavo {
class Container;
}

namespace Tavo::ToolKit::InjectExtensions {

/// Binds Core::EngineDispatcher as itself and as IRoutineRunner, on a new object that is made at its first use.
void BindEngineDispatcher(Container& container);

}  // namespace Tavo::ToolKit::InjectExtensions
