#pragma once

namespace Tavo {

void RegisterUi();

}  // namespace Tavo
