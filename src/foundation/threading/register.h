#pragma once

namespace Tavo::ToolKit {

void RegisterThreading();

}  // namespace Tavo::ToolKit
