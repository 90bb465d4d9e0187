/*
 * Keeps one slot's position and the stock object it shows. Move shifts the slot, and past a border
 * takes it to the other end of the row, where it takes up the next object through SetItemIndex and
 * SetItem. The slot reads the row's borders from its parent's controller, and reports to it when
 * it is nearest to the centre.
 */
#include "legacy_app/carousel/corvin_gallery_item.h"

#include <cmath>

#include "legacy_app/carousel/corvin_gallery_controller.h"

namespace Tavo::Plimsy {

void CorvinGalleryItem::Describe(Type<CorvinGalleryItem>& type) { type.Field("_extends", &CorvinGalleryItem::extends); }

void CorvinGalleryItem::WhenCreated() {
    if (const Ref<Transform> parent = transform().Parent())
        myController = parent->GetComponent<CorvinGalleryController>();
}

void CorvinGalleryItem::SetItemIndex(int index) {
    const int count = myController->StockCount();
    if (count == 0) return;
    // The remainder of a negative index is negative, hence the second step: with 10 objects, -1
    // becomes 9.
    itemIndex = (index % count + count) % count;
    SetItem(myController->stockList[itemIndex]);
}

void CorvinGalleryItem::SetItem(const Ref<SceneObject>& content) {
    // Another slot that wrapped in the same frame may have taken it already.
    if (item && item->transform().Parent() == &transform()) myController->Park(*item);
    item = content;
    item->transform().SetParent(transform());
    item->transform().SetLocalPosition(Vector3(0));
    item->transform().SetLocalRotation(NoRotation);
}

void CorvinGalleryItem::Move(float distance) {
    CorvinGalleryController& row = *myController;
    const int slotCount = static_cast<int>(row.ItemList().size());

    Vector3 position = transform().LocalPosition();
    position.x += distance;
    if (distance < 0 && position.x < row.TeleportLeftBorder()) {
        // With 7 slots showing objects 2 to 8, the slot of 2 goes on to 9.
        SetItemIndex(ItemIndex() + slotCount);
        position.x += row.ExtremeWidth();
    } else if (distance >= 0 && position.x > row.TeleportRightBorder()) {
        SetItemIndex(ItemIndex() - slotCount);
        position.x -= row.ExtremeWidth();
    }
    transform().SetLocalPosition(position);

    relativePos = position.x / row.distanceBetweenItems;
    // Exactly midway between two slots neither reports, and the former one stays.
    if (std::abs(relativePos) < 0.5f) row.SetZeroItem(this);
}

}  // namespace Tavo::Plimsy
