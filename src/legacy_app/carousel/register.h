#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyCarousel();

}  // namespace Tavo::Plimsy
