#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace Tavo::ToolKit {

/// Lays its children out in a row or a column, in every frame. Their anchors must make 0 its left or bottom edge.
class UIContainer : public UiElement {
public:
    enum class DistributeAxes { None, X, Y };
    /// `Distribute` puts the free room between the children, `Spread` also round them; `Scale` leaves none.
    enum class DistributeModes { None, Start, Middle, End, Distribute, Spread, Scale };
    enum class AlignmentTypes { None, Start, End };

    static void Describe(Type<UIContainer>& type);

    /// Reads the children anew and lays them out at once.
    void Refresh();

    DistributeAxes DistributeAxis = DistributeAxes::None;
    DistributeModes DistributeMode = DistributeModes::None;
    /// Holds one side of each child in place across the axis, while its size or scale changes.
    bool EnableAxisAlignment = false;
    AlignmentTypes AlignmentOtherAxis = AlignmentTypes::None;
    bool InitOnStart = true;

private:
    struct Child {
        Ref<RectTransform> rect;
        /// Where its held side was when it was read.
        float startPosition;
    };

    void WhenStarted() override;
    void EachFrame() override { Arrange(); }

    void ReadChildren();
    void Arrange();
    float TotalExtent() const;
    void ScaleToFill(float length);
    void Place(float offset, float gap);
    void AlignAcross();

    int Along() const { return DistributeAxis == DistributeAxes::Y ? 1 : 0; }
    int Across() const { return 1 - Along(); }

    /// From left to right, or from bottom to top.
    std::vector<Child> children;
    float side = -1;
};

TAVO_ENUM(UIContainer::DistributeAxes, None, X, Y)
TAVO_ENUM(UIContainer::DistributeModes, None, Start, Middle, End, Distribute, Spread, Scale)
TAVO_ENUM(UIContainer::AlignmentTypes, None, Start, End)

}  // namespace Tavo::ToolKit
