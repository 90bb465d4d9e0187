#pragma once

#include "engine/core/enum_info.h"

namespace Tavo {

/// The pace of a change from one value to another. "In" starts slowly, "Out" ends slowly; `Step` jumps at the end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};
TAVO_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutBounce,
          OutElastic)

/// How much of the change is done after a share `t` of its time. Exactly 0 and 1 at the ends; some overshoot between.
float Eased(Ease ease, float t);

}  // namespace Tavo
