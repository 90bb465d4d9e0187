#pragma once

namespace Tavo::ToolKit {

void RegisterInput();

}  // namespace Tavo::ToolKit
