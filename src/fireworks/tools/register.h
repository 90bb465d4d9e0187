#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksTools();

}  // namespace Tavo::Plimsy
