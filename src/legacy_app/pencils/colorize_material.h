#pragma once

#include "app_flow/common/toolkit.h"
#include "drawing/contour/contour_drawable.h"

namespace Tavo::Plimsy {

/// Tints its object's mesh with the average colour of a painted zone, whenever it is enabled.
class ColorizeMaterialFromContourDrawable : public Component {
public:
    static void Describe(Type<ColorizeMaterialFromContourDrawable>& type);

private:
    void WhenEnabled() override;

    Ref<ContourDrawable> contourDrawableToGetAverageColor;
};

}  // namespace Tavo::Plimsy
