#pragma once

namespace Tavo::Plimsy {

void RegisterDraw();

}  // namespace Tavo::Plimsy
