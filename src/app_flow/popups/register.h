#pragma once

namespace Tavo::Plimsy {

void RegisterPopUps();

}  // namespace Tavo::Plimsy
