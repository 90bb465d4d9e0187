#pragma once

namespace Tavo {

void RegisterUiControls();

}  // namespace Tavo
