#pragma once

namespace Tavo::Plimsy {

void RegisterStaticData();

}  // namespace Tavo::Plimsy
