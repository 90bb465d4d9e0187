#pragma once

namespace Tavo::ToolKit {

void RegisterAppsRegistry();

}  // namespace Tavo::ToolKit
