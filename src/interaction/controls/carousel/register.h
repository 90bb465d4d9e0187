#pragma once

namespace Tavo::ToolKit {

void RegisterCarousel();

}  // namespace Tavo::ToolKit
