#pragma once

#include "engine/core/application.h"

namespace Tavo::Fonts {

/// A plain font with many scripts and symbols.
inline constexpr const char* DejaVuSans = "dejavu/DejaVuSans.ttf";

/// The file of a font. One that is packaged with the content holds over the one that the system has installed.
inline Path Locate(const Path& installedAs) {
    const Path packaged = Application::Info().contentFolder / "Fonts" / installedAs.filename();
    return Files::Exists(packaged) ? packaged : "/usr/share/fonts/truetype" / installedAs;
}

}  // namespace Tavo::Fonts
