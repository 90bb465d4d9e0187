#pragma once

namespace Tavo::Plimsy {

void RegisterLogo();

}  // namespace Tavo::Plimsy
