#pragma once

namespace Tavo {

void RegisterScene();

}  // namespace Tavo
