/*
 * Lays out child rectangles along the x or y axis. CollectChildren gathers the active ones,
 * Arrange measures them and derives a starting offset and a gap from the mode, and Place turns
 * these into positions. Arrange works on the list as last collected, so a child added or activated
 * later needs a Refresh.
 */
#include "legacy_app/buttons/dui_container.h"

namespace Tavo::Plimsy {

void DUIContainer::Describe(Type<DUIContainer>& type) {
    type.Field("distributeAxis", &DUIContainer::distributeAxis)
        .Field("distributeMode", &DUIContainer::distributeMode)
        .Method("Refresh", &DUIContainer::Refresh);
}

void DUIContainer::Refresh() {
    CollectChildren();
    Arrange();
}

void DUIContainer::CollectChildren() {
    children.clear();
    for (const Ref<Transform>& child : transform().Children()) {
        const auto rect = child->GetComponent<RectTransform>();
        if (rect && child->sceneObject().ActiveInHierarchy()) children.push_back(rect);
    }
}

float DUIContainer::SizeOf(const RectTransform& child) const {
    // The size with the child's own scale: 100 units at scale 0.5 count as 50.
    return child.SizeDelta()[AxisIndex()] * child.transform().LocalScale()[AxisIndex()];
}

void DUIContainer::Arrange() {
    // Children destroyed since the last collection must go before the loops below dereference
    // them.
    std::erase_if(children, [](const auto& child) { return !child; });
    if (children.empty() || distributeAxis == DistributeAxes::None) return;

    float total = 0;
    for (const auto& child : children) total += SizeOf(*child);
    const float length = GetComponent<RectTransform>()->SizeDelta()[AxisIndex()];
    // Negative when the children are longer than the container; negative gaps then make them
    // overlap.
    const float free = length - total;
    const auto count = static_cast<float>(children.size());

    switch (distributeMode) {
        case DistributeModes::None: return;
        case DistributeModes::Start: return Place(0, 0);
        case DistributeModes::Middle: return Place(free / 2, 0);
        case DistributeModes::End: return Place(free, 0);
        // Three children of 20 in a length of 100 leave 40 free: the gap is 40 / 2 = 20 here, and
        // 40 / 4 = 10 for Spread, which also starts at 10. A single child gets no gap, which
        // avoids dividing by zero.
        case DistributeModes::Distribute: return Place(0, count > 1 ? free / (count - 1) : 0);
        case DistributeModes::Spread: return Place(free / (count + 1), free / (count + 1));
        case DistributeModes::Scale:
            // A scale of zero could never be undone.
            if (total == 0 || length == 0) return;
            for (const auto& child : children) {
                // The whole scale is multiplied, so the children grow across the axis too. A total
                // of 50 in a length of 100 doubles them; in the next frame the factor is 1 and
                // they stay as they are.
                child->transform().SetLocalScale(child->transform().LocalScale() * (length / total));
            }
            return Place(0, 0);
    }
}

void DUIContainer::Place(float offset, float gap) {
    for (const auto& child : children) {
        Vector2 position = child->AnchoredPosition();
        // The anchored position is that of the pivot, so the pivot's share of the size is added: a
        // child of 40 with pivot 0.5 at offset 10 is put at 30.
        position[AxisIndex()] = offset + SizeOf(*child) * child->Pivot()[AxisIndex()];
        child->SetAnchoredPosition(position);
        offset += gap + SizeOf(*child);
    }
}

}  // namespace Tavo::Plimsy
