#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyViews();

}  // namespace Tavo::Plimsy
