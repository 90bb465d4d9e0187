#pragma once

#include <cstdint>
#include <numbers>

#include "engine/math/vector.h"

namespace Tavo {

/// Where a touch is in its life. It is reported once as Began, and once as Ended or Canceled in a later frame.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// What touches the screen.
enum class TouchType : std::uint8_t { Finger, Stylus };

/// One finger or stylus on the screen, as of this frame.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the touch began.
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Finger;
    Vector2 position{0, 0};       ///< Screen pixels from the bottom left.
    Vector2 deltaPosition{0, 0};  ///< Movement since the frame before.
    float pressure = 1;
    float altitudeAngle = std::numbers::pi_v<float> / 2;  ///< Radians; 0 lies flat on the screen.
    float azimuthAngle = 0;                               ///< Radians.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Tavo
