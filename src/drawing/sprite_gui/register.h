#pragma once

namespace Tavo::ToolKit {

void RegisterSpriteGui();

}  // namespace Tavo::ToolKit
