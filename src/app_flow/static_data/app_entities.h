#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/data/data_manager.h"

namespace Tavo::Plimsy {

/// Every entity of the data registry, with the static data that it is built from.
EntityTable AppEntities();

}  // namespace Tavo::Plimsy
