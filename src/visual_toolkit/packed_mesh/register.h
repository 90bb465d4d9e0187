#pragma once

namespace Tavo::ToolKit {

void RegisterPackedMeshes();

}  // namespace Tavo::ToolKit
