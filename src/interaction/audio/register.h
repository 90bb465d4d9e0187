#pragma once

namespace Tavo::ToolKit {

void RegisterSounds();

}  // namespace Tavo::ToolKit
