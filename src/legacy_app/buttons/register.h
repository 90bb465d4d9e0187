#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyButtons();

}  // namespace Tavo::Plimsy
