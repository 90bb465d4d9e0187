/*
 * Creates a state by looking its type up in the States table; a type without an entry throws
 * instead of giving null.
 */
#include "interaction/windows/state_machine.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Tavo::ToolKit {

Ref<IExitState> StateFactory::Create(const std::type_info& type) {
    const auto entry = States.find(type);
    if (entry == States.end()) throw std::runtime_error("State for " + ShortTypeName(type) + " can't be created");
    return entry->second();
}

}  // namespace Tavo::ToolKit
