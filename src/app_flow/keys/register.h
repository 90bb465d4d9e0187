#pragma once

namespace Tavo::Plimsy {

void RegisterKeys();

}  // namespace Tavo::Plimsy
