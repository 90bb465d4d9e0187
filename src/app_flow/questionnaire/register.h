#pragma once

namespace Tavo::Plimsy {

void RegisterQuestionnaire();

}  // namespace Tavo::Plimsy
