#pragma once

namespace Tavo::ToolKit {

void RegisterScreenScroll();

}  // namespace Tavo::ToolKit
