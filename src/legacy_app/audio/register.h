#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyAudio();

}  // namespace Tavo::Plimsy
