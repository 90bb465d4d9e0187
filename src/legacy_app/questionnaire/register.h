#pragma once

namespace Tavo::Plimsy {

void RegisterLegacyQuestionnaire();

}  // namespace Tavo::Plimsy
