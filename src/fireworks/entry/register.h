#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksEntry();

}  // namespace Tavo::Plimsy
