#pragma once

namespace Tavo {

void RegisterAnimation();

}  // namespace Tavo
