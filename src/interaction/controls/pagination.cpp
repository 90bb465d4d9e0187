/*
 * Builds a row of page dots through a factory and moves the lit one as the selection changes. A
 * tap raises the dot's `Selected`, which leads through `ActivateItem` to `OnItemClicked`; there
 * the dots switch first, listeners hear of it next, and the index is stored last.
 */
#include "interaction/controls/pagination.h"

#include <utility>

namespace Tavo::ToolKit {

void PaginationBehaviour::Describe(Type<PaginationBehaviour>& type) {
    type.Field("itemsContainer", &PaginationBehaviour::itemsContainer);
}

void PaginationBehaviour::Initialize(ItemFactory factory, int count) {
    createItem = std::move(factory);
    for (int made = 0; made < count; ++made) {
        // Counting from the row's present size lets a second call append: with 3 dots there, the
        // next gets index 3.
        const int index = static_cast<int>(items.size());
        const Ref<IPaginationItem> item = createItem(index);
        item->GetTransform().SetParent(itemsContainer, Keep::LocalPose);
        item->Selected.Subscribe(this, [this, index](IPaginationItem&) { ActivateItem(index); });
        items.push_back(item);
    }
    if (selectedItemIndex == 0 && !items.empty()) items.front()->SetIsOn(true);
}

void PaginationBehaviour::OnItemClicked(int index, bool notify) {
    if (index < 0 || index >= std::ssize(items) || index == selectedItemIndex) return;
    // The lit dot can differ from the selected one. If a listener answers a change from 0 to 1 by
    // choosing 2, dot 1 must go off, not dot 0.
    items[std::exchange(litItemIndex, index)]->SetIsOn(false);
    items[index]->SetIsOn(true);
    // A listener may choose yet another dot, and its choice stands.
    const int change = ++changeCount;
    if (notify) PaginationChanged({.From = selectedItemIndex, .To = index});
    // In that case the inner call raises the count from 1 to 2 and stores 2; the outer call still
    // holds 1 and leaves it.
    if (change == changeCount) selectedItemIndex = index;
}

void PaginationBehaviour::WhenDestroyed() {
    for (const Ref<IPaginationItem>& item : std::exchange(items, {})) {
        if (!item) continue;
        item->Selected.Unsubscribe(this);
        item->Dispose();
    }
}

void PaginationToggle::WhenClicked(const PointerEvent&) {
    if (!IsOn() && IsInteractable()) Selected(*this);
}

}  // namespace Tavo::ToolKit
