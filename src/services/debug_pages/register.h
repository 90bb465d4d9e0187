#pragma once

namespace Tavo::ToolKit {

void RegisterDebugPages();

}  // namespace Tavo::ToolKit
