#pragma once

namespace Tavo {

/// Comes after the scene's registration, so that the preferences are saved once components have heard of a pause.
void RegisterPlatform();

}  // namespace Tavo
