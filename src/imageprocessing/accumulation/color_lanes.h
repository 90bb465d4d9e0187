#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/color.h"

namespace Tavo::ToolKit {

/// The four channels of a colour in one vector register; the compiler maps it to SSE or NEON.
using ColorLanes = float __attribute__((vector_size(16)));

namespace Lanes {

using Ints = std::int32_t __attribute__((vector_size(16)));
using Octets = std::uint8_t __attribute__((vector_size(4)));

inline ColorLanes Of(Color color) { return std::bit_cast<ColorLanes>(color); }

/// The channels as they are, 0..255.
inline ColorLanes Of(Color32 color) {
    return __builtin_convertvector(__builtin_convertvector(std::bit_cast<Octets>(color), Ints), ColorLanes);
}

inline void Store(ColorLanes lanes, Color& target) { target = std::bit_cast<Color>(lanes); }

/// Truncates each channel and keeps its low eight bits.
inline void Store(ColorLanes lanes, Color32& target) {
    target = std::bit_cast<Color32>(__builtin_convertvector(__builtin_convertvector(lanes, Ints), Octets));
}

}  // namespace Lanes
}  // namespace Tavo::ToolKit
