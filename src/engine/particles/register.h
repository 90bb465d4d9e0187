#pragma once

namespace Tavo {

void RegisterParticles();

}  // namespace Tavo
