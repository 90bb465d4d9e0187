#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyPencils();

}  // namespace Tavo::Plimsy
