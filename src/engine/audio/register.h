#pragma once

namespace Tavo {

void RegisterAudio();

}  // namespace Tavo
