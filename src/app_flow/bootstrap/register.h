#pragma once

namespace Tavo::Plimsy {

void RegisterBootstrap();

}  // namespace Tavo::Plimsy
