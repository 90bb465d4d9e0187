#pragma once

namespace Tavo::Plimsy {

void RegisterFireworksStars();

}  // namespace Tavo::Plimsy
