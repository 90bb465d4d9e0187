#pragma once

namespace Tavo::ToolKit {

void RegisterAnimationTools();

}  // namespace Tavo::ToolKit
