#pragma once

namespace Tavo::ToolKit {

void RegisterFader();

}  // namespace Tavo::ToolKit
