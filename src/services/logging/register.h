#pragma once

namespace Tavo::ToolKit {

void RegisterLogging();

}  // namespace Tavo::ToolKit
