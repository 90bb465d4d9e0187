#pragma once

namespace Tavo::Plimsy {

void RegisterSettingsWindows();

}  // namespace Tavo::Plimsy
