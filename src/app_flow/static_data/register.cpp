/*
 * Registers `DataManagerDataHolder`, the data registry's settings asset, with the engine's type
 * system.
 */
#include "app_flow/static_data/register.h"

#include "app_flow/static_data/static_data_manager.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void RegisterStaticData() { RegisterTypes<DataManagerDataHolder>(); }

}  // namespace Tavo::Plimsy
