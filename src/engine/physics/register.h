#pragma once

namespace Tavo {

void RegisterPhysics();

}  // namespace Tavo
