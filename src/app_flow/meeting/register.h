#pragma once

namespace Tavo::Plimsy {

void RegisterMeeting();

}  // namespace Tavo::Plimsy
