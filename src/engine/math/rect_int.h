#pragma once

namespace Tavo {

/// An upright rectangle of whole pixels, given by its minimum corner and its size.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace Tavo
