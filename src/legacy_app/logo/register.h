#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyLogo();

}  // namespace Tavo::Plimsy
