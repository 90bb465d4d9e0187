#pragma once

namespace Tavo::Plimsy {

void RegisterPlayables();

}  // namespace Tavo::Plimsy
