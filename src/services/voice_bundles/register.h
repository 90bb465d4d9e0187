#pragma once

namespace Tavo::ToolKit {

void RegisterVoiceBundles();

}  // namespace Tavo::ToolKit
