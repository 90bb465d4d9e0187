#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyOverlay();

}  // namespace Tavo::Plimsy
