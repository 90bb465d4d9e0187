#pragma once

namespace Tavo::Plimsy {

void RegisterGallery();

}  // namespace Tavo::Plimsy
