#pragma once

namespace Tavo::ToolKit {

void RegisterShadows();

}  // namespace Tavo::ToolKit
