/*
 * Sizes and places the children of layout groups. TryArrange gathers the children's wishes, lets
 * the virtual Pack put them in a block measured from its top left with y down, then aligns that
 * block inside the padding and moves the children that need it. ArrangeAll repeats this over the
 * enabled groups, because a group that fits its content can change what its parent has to place.
 */
#include "engine/ui/layout.h"

namespace Tavo {
namespace {

constexpr int MaxRounds = 8;

ActiveList<LayoutGroup> enabledGroups;

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("alignment", &LayoutGroup::alignment)
        .Field("fitWidth", &LayoutGroup::fitWidth)
        .Field("fitHeight", &LayoutGroup::fitHeight);
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("fillAcross", &LineLayout::fillAcross);
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

void LayoutGroup::WhenEnabled() {
    enabledGroups.Add(*this, slot);
    // Forgetting the old places makes the next arrangement set every child again, even where the
    // computed place is unchanged.
    placed.clear();
}

void LayoutGroup::WhenDisabled() { enabledGroups.Remove(slot); }

void LayoutGroup::Arrange() { TryArrange(); }

void LayoutGroup::ArrangeAll() {
    bool moved = true;
    // Ends after the first round that moves nothing; the limit stops groups that keep disturbing
    // one another.
    for (int round = 0; round < MaxRounds && std::exchange(moved, false); ++round) {
        enabledGroups.ForEach([&](LayoutGroup& group) { moved |= group.TryArrange(); });
    }
}

void LayoutGroup::CollectItems() {
    items.clear();
    for (int i = 0; i < transform().ChildCount(); ++i) {
        const SceneObject& object = transform().Child(i).sceneObject();
        const Ref<RectTransform> child = object.GetComponent<RectTransform>();
        Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
        if (element && !element->Enabled()) element = nullptr;
        if (!child || !object.ActiveSelf() || (element && element->ignoreLayout)) continue;

        Item& item = items.emplace_back(Item{child, child->Size()});
        if (!element) continue;
        item.flexible = element->flexibleSize;
        for (int axis = 0; axis < 2; ++axis) {
            const float preferred = element->preferredSize[axis];
            // A flexible child without a preferred size starts from 0, not from its present size,
            // which would otherwise grow with each arrangement as spare room is added to it.
            if (preferred >= 0 || item.flexible[axis] > 0) item.size[axis] = std::max(preferred, 0.0f);
        }
    }
}

bool LayoutGroup::TryArrange() {
    RectTransform& own = rectTransform();
    const glm::bvec2 fits(fitWidth, fitHeight);
    const Rect before = own.LocalRect();
    CollectItems();
    // The mix picks per axis: a fitted side gets a room of 0, the other the group's size less its
    // padding.
    const Vector2 block = Pack(items, glm::mix(before.Size() - padding.Total(), Vector2(0), fits));
    if (fitWidth || fitHeight) own.SetSize(glm::mix(before.Size(), block + padding.Total(), fits));

    const Rect area = own.LocalRect();
    // With a width of 200, padding of 10 on each side and a block of 100, centring gives 10 + 80 *
    // 0.5 = 50. A fitted axis has nothing left to share.
    const Vector2 inset = Vector2(padding.left, padding.top) + (area.Size() - padding.Total() - block) * Share();
    // Children hang from their anchors, so all have shifted when the group's own rectangle has changed.
    const bool resized = std::exchange(placedIn, area) != area;
    bool moved = resized;
    placed.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // Turns the corner from y down to y up: with the top at 100, an inset of 10 and a height
        // of 30, an item at 0 gets its lower edge at 60.
        item.corner = {area.x + inset.x + item.corner.x, area.YMax() - inset.y - item.corner.y - item.size.y};
        // The exchange stands first so that the new place is recorded even when the group was
        // resized.
        if (std::exchange(placed[i], item) == item && !resized) continue;
        item.child->SetRectInParent(Rect::FromPositionSize(item.corner, item.size));
        moved = true;
    }
    return moved;
}

Vector2 LineLayout::Pack(std::vector<Item>& items, Vector2 room) const {
    const int across = 1 - along;
    Vector2 block(0);
    float shares = 0;
    for (Item& item : items) {
        if ((fillAcross || item.flexible[across] > 0) && room[across] > 0) item.size[across] = room[across];
        block[along] += item.size[along] + (&item == &items.front() ? 0 : spacing);
        block[across] = std::max(block[across], item.size[across]);
        shares += item.flexible[along];
    }

    // A room of 310 with two items of 50 and a spacing of 10 leaves 200; flexible sizes 1 and 3
    // receive 50 and 150. Items that overflow the room are not shrunk.
    const float spare = shares > 0 ? std::max(0.0f, room[along] - block[along]) : 0;
    float pen = 0;
    for (Item& item : items) {
        if (spare > 0) item.size[along] += spare * item.flexible[along] / shares;
        item.corner[along] = pen;
        item.corner[across] = (block[across] - item.size[across]) * Share()[across];
        pen += item.size[along] + spacing;
    }
    block[along] += spare;
    return block;
}

Vector2 GridLayout::Pack(std::vector<Item>& items, Vector2 room) const {
    const Vector2 step = cellSize + spacing;
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. At least one column remains, even when the room
    // is 0.
    const int perRow = std::max(1, columns > 0 ? columns : FloorToInt((room.x + spacing.x) / step.x));
    Vector2 block(0);
    for (int i = 0; Item & item : items) {
        const auto [row, column] = std::div(i++, perRow);
        item.size = cellSize;
        item.corner = Vector2(column, row) * step;
        block = glm::max(block, item.corner + cellSize);
    }
    return block;
}

}  // namespace Tavo
