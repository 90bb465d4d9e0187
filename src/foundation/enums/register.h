#pragma once

namespace Tavo::ToolKit {

void RegisterToolkitEnums();

}  // namespace Tavo::ToolKit
