#pragma once

namespace Tavo::ToolKit {

void RegisterTextFilters();

}  // namespace Tavo::ToolKit
