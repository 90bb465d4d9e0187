#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/json.h"
#include "engine/math/rect.h"

namespace Tavo::Bake {

inline Json JsonOf(Vector2 point) { return Json::Array{point.x, point.y}; }
inline Json JsonOf(Vector3 point) { return Json::Array{point.x, point.y, point.z}; }
inline Json JsonOf(Rect rect) { return Json::Array{rect.x, rect.y, rect.width, rect.height}; }

/// An array of what `convert` makes of each item.
template <class Items, class Convert = std::identity>
Json ArrayOf(const Items& items, Convert convert = {}) {
    Json::Array array;
    std::ranges::transform(items, std::back_inserter(array), convert);
    return array;
}

/// An object of one member, which nested braces would leave ambiguous.
inline Json ObjectOf(std::string name, Json value) {
    return Json::Members{Json::Member{std::move(name), std::move(value)}};
}

}  // namespace Tavo::Bake
