#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::Plimsy {

/// Lays its active children out along one axis, in every frame. Their anchors must make 0 its left or bottom edge.
class DUIContainer : public Component {
public:
    enum class DistributeAxes { None, X, Y };
    /// `Distribute` puts the free room between the children, `Spread` also round them; `Scale` leaves none.
    enum class DistributeModes { None, Start, Middle, End, Distribute, Spread, Scale };

    static void Describe(Type<DUIContainer>& type);

    /// Collects the children anew and lays them out at once.
    void Refresh();
    int childrenCount() const { return static_cast<int>(children.size()); }

    DistributeAxes distributeAxis = DistributeAxes::None;
    DistributeModes distributeMode = DistributeModes::None;

private:
    void WhenStarted() override { CollectChildren(); }
    void EachFrame() override { Arrange(); }

    void CollectChildren();
    void Arrange();
    void Place(float offset, float gap);
    float SizeOf(const RectTransform& child) const;
    int AxisIndex() const { return distributeAxis == DistributeAxes::Y ? 1 : 0; }

    std::vector<Ref<RectTransform>> children;
};
TAVO_ENUM(DUIContainer::DistributeAxes, None, X, Y)
TAVO_ENUM(DUIContainer::DistributeModes, None, Start, Middle, End, Distribute, Spread, Scale)

}  // namespace Tavo::Plimsy
