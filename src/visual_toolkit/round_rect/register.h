#pragma once

namespace Tavo::ToolKit {

void RegisterRoundRects();

}  // namespace Tavo::ToolKit
