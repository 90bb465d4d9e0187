#pragma once

#include "engine/core/enum_info.h"

namespace Tavo::Plimsy {

/// What a screen's module tells its state when the child leaves.
enum class ModuleExitType {
    None = 0,
    ToPromo = 2,
    ToDraw = 3,
    ToNew = 4,
    ToPlay = 5,
    ToGallery = 6,
    ToComingSoon = 7,
    ToNextDraw = 8,
};
TAVO_ENUM(ModuleExitType, None, ToPromo, ToDraw, ToNew, ToPlay, ToGallery, ToComingSoon, ToNextDraw)

}  // namespace Tavo::Plimsy
