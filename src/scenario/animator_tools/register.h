#pragma once

namespace Tavo::ToolKit {

void RegisterAnimatorTools();

}  // namespace Tavo::ToolKit
