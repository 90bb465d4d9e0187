#pragma once

namespace Tavo::ToolKit {

void RegisterTextSpacing();

}  // namespace Tavo::ToolKit
