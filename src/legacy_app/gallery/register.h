#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyGallery();

}  // namespace Tavo::Plimsy
