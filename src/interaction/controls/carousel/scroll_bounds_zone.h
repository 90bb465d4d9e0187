#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// Where a carousel is seen and can be touched: between given limits, or along either axis as far as the camera sees.
class ScrollBoundsZone : public Component {
public:
    static void Describe(Type<ScrollBoundsZone>& type);

    /// The main one, unless another is set.
    Ref<Camera> GetCamera() const;
    float MinX() const { return useScreenWidth ? ViewCorner(-1).x : minX; }
    float MaxX() const { return useScreenWidth ? ViewCorner(1).x : maxX; }
    float MinY() const { return useScreenHeight ? ViewCorner(-1).y : minY; }
    float MaxY() const { return useScreenHeight ? ViewCorner(1).y : maxY; }

private:
    /// The view's bottom left for -1, and its top right for 1.
    Vector2 ViewCorner(float side) const;

    Ref<Camera> camera;
    bool useScreenWidth = false;
    bool useScreenHeight = false;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

}  // namespace Tavo::ToolKit
