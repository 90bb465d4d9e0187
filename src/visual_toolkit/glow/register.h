#pragma once

namespace Tavo::ToolKit {

void RegisterGlow();

}  // namespace Tavo::ToolKit
