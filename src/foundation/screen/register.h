#pragma once

namespace Tavo::ToolKit {

void RegisterScreen();

}  // namespace Tavo::ToolKit
