#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksAnimation();

}  // namespace Tavo::Plimsy
