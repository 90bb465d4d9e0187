#pragma once

namespace Tavo::Plimsy {

void RegisterLegacySmallWidgets();

}  // namespace Tavo::Plimsy
