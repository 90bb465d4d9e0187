#pragma once

namespace Tavo::Plimsy {

void RegisterFireworkPopUp();

}  // namespace Tavo::Plimsy
