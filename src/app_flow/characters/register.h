#pragma once

namespace Tavo::Plimsy {

void RegisterCharacters();

}  // namespace Tavo::Plimsy
