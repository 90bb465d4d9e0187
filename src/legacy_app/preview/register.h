#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyPreview();

}  // namespace Tavo::Plimsy
