#pragma once

namespace Tavo::Plimsy {

void RegisterChoose();

}  // namespace Tavo::Plimsy
