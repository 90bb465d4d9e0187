#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksEffects();

}  // namespace Tavo::Plimsy
