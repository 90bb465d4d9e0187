#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksAuthored();

}  // namespace Tavo::Plimsy
