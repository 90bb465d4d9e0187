#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyMarketing();

}  // namespace Tavo::Plimsy
