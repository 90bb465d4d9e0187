#pragma once

namespace Tavo::ToolKit {

void RegisterUberShaders();

}  // namespace Tavo::ToolKit
