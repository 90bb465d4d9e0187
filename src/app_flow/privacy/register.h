#pragma once

namespace Tavo::Plimsy {

void RegisterPrivacy();

}  // namespace Tavo::Plimsy
