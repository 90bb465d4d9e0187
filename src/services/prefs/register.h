#pragma once

namespace Tavo::ToolKit {

void RegisterPrefs();

}  // namespace Tavo::ToolKit
