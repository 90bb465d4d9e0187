#pragma once

namespace Tavo::ToolKit {

void RegisterSettings();

}  // namespace Tavo::ToolKit
