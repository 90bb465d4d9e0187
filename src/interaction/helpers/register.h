#pragma once

namespace Tavo::ToolKit {

void RegisterUiHelpers();

}  // namespace Tavo::ToolKit
