#pragma once

namespace Tavo::Plimsy {

void RegisterManagers();

}  // namespace Tavo::Plimsy
