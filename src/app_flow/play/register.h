#pragma once

namespace Tavo::Plimsy {

void RegisterPlay();

}  // namespace Tavo::Plimsy
