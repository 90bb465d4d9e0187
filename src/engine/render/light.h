#pragma once

#include "engine/core/enum_info.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tavo {

/// The shape of a light's reach.
enum class LightKind { Point, Spot, Directional };
TAVO_ENUM(LightKind, Point, Spot, Directional)

/// The settings of a light. The engine lights nothing itself: components hand these to their shaders.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    LightKind kind = LightKind::Point;
    Color color = Colors::White;
    float intensity = 1;
    float range = 10;
};

}  // namespace Tavo
