/*
 * Lays out children along one axis in two stages. ReadChildren takes a list of them and notes
 * where each stands across the axis; Arrange then works from that list in every frame, reading
 * present sizes and writing positions. A child added later, or a changed axis or alignment side,
 * needs Refresh to be taken up properly.
 */
#include "interaction/controls/ui_container.h"

#include <algorithm>

namespace Tavo::ToolKit {
namespace {

// Counts the scale in: a child 100 wide at scale 0.5 takes up 50.
float Extent(const RectTransform& rect, int axis) { return rect.Size()[axis] * rect.transform().LocalScale()[axis]; }

void MoveAlong(RectTransform& rect, int axis, float position) {
    Vector2 anchored = rect.AnchoredPosition();
    anchored[axis] = position;
    rect.SetAnchoredPosition(anchored);
}

}  // namespace

void UIContainer::Describe(Type<UIContainer>& type) {
    type.Field("DistributeAxis", &UIContainer::DistributeAxis)
        .Field("DistributeMode", &UIContainer::DistributeMode)
        .Field("EnableAxisAlignment", &UIContainer::EnableAxisAlignment)
        .Field("AlignmentOtherAxis", &UIContainer::AlignmentOtherAxis)
        .Field("InitOnStart", &UIContainer::InitOnStart)
        .Method("Refresh", &UIContainer::Refresh);
}

void UIContainer::WhenStarted() {
    if (InitOnStart) ReadChildren();
}

void UIContainer::Refresh() {
    ReadChildren();
    Arrange();
}

void UIContainer::ReadChildren() {
    // The sign is used again in AlignAcross, which must undo exactly what is subtracted here. With
    // Start, a child at 30 with extent 20 is stored as 10; grown to 26, it is put at 36.
    side = AlignmentOtherAxis == AlignmentTypes::Start ? 1.0f : -1.0f;
    children.clear();
    for (const Ref<Transform>& child : transform().Children()) {
        if (const auto rect = child->GetComponent<RectTransform>()) {
            children.push_back({rect, rect->AnchoredPosition()[Across()] - side * Extent(*rect, Across())});
        }
    }
    // Place fills a column from the bottom, so the first child has to come last to end up on top.
    if (DistributeAxis == DistributeAxes::Y) std::ranges::reverse(children);
}

void UIContainer::Arrange() {
    std::erase_if(children, [](const Child& child) { return !child.rect; });
    if (children.empty() || DistributeAxis == DistributeAxes::None) return;

    const float length = rectTransform().Size()[Along()];
    // With a length of 300 and three children of 60, 120 is free: Middle begins at 60, Distribute
    // leaves gaps of 60, Spread gaps of 30. It is negative when the children are too long, and
    // they then overlap or stick out.
    const float free = length - TotalExtent();
    const auto count = static_cast<float>(children.size());
    switch (DistributeMode) {
        case DistributeModes::None: return;
        case DistributeModes::Start: Place(0, 0); break;
        case DistributeModes::Middle: Place(free / 2, 0); break;
        case DistributeModes::End: Place(free, 0); break;
        // A single child has no gap to share the room with, and would divide by zero.
        case DistributeModes::Distribute: Place(0, count > 1 ? free / (count - 1) : 0); break;
        case DistributeModes::Spread: Place(free / (count + 1), free / (count + 1)); break;
        case DistributeModes::Scale:
            ScaleToFill(length);
            Place(0, 0);
            break;
    }
    // Comes last because Scale also changes the extents across the axis.
    if (EnableAxisAlignment && AlignmentOtherAxis != AlignmentTypes::None) AlignAcross();
}

float UIContainer::TotalExtent() const {
    float total = 0;
    for (const Child& child : children) total += Extent(*child.rect, Along());
    return total;
}

void UIContainer::ScaleToFill(float length) {
    // A scale of zero could never be undone.
    const float total = TotalExtent();
    if (total == 0 || length == 0) return;
    for (const Child& child : children) {
        Transform& scaled = child.rect->transform();
        // Children of 200 in a length of 300 grow by 1.5. In the next frame the total is 300 and
        // the factor 1, so repeated calls do not add up.
        scaled.SetLocalScale(scaled.LocalScale() * (length / total));
    }
}

void UIContainer::Place(float offset, float gap) {
    for (const Child& child : children) {
        const float extent = Extent(*child.rect, Along());
        // The anchored position is that of the pivot: at offset 50, an extent of 40 with pivot 0.5
        // is placed at 70.
        MoveAlong(*child.rect, Along(), offset + extent * child.rect->Pivot()[Along()]);
        offset += gap + extent;
    }
}

void UIContainer::AlignAcross() {
    for (const auto& [rect, startPosition] : children) {
        MoveAlong(*rect, Across(), startPosition + side * Extent(*rect, Across()));
    }
}

}  // namespace Tavo::ToolKit
