/*
 * Lets code that asks the container for an IRoutineRunner get the dispatcher without naming its
 * class.
 */
#include "foundation/threading/inject_extensions.h"

#include "engine/inject/container.h"
#include "foundation/threading/engine_dispatcher.h"

namespace Tavo::ToolKit::InjectExtensions {

void BindEngineDispatcher(Container& container) { container.Bind<Core::EngineDispatcher>().As<IRoutineRunner>(); }

}  // namespace Tavo::ToolKit::InjectExtensions
