#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyMainScene();

}  // namespace Tavo::Plimsy
