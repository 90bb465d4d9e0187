/*
 * Declares a carousel tile that gets its callbacks and its data in separate calls, so the data can
 * be set again without new listeners.
 */
#pragma once

#include <functional>

#include "app_flow/gallery/tiles/gallery_scroll_object.h"

namespace Tavo {
class SpriteRenderer;
}

namespace Tavo::Plimsy {

/// A tile of the category carousel. In the centre it hides its badges.
class CategoryScrollObject : public GalleryScrollObject {
public:
    using TileAction = std::function<void(CategoryScrollObject&)>;

    static void Describe(Type<CategoryScrollObject>& type);

    void AddListener(TileAction updated, std::function<void(CategoryType)> focusTaken);
    void SetData(const CategoryScrollObjectDto& record, BadgeViews badges, Ref<IAnimateScrollObject> content);
    void UnloadData();

    void OnUpdate() override;
    void InFocus(bool playAnimation) override;
    void OutOfFocus() override { ShowBadges(true); }

private:
    void ShowBadges(bool shown);

    // These three are bound by name in `Describe`. A tile without `colorBackground` or
    // `badgesContainer` skips the colouring or the hiding of badges.
    Ref<SpriteRenderer> colorBackground;
    Ref<Transform> objectContainer;
    Ref<Transform> badgesContainer;
    TileAction onUpdate;
    std::function<void(CategoryType)> onFocus;
    // Stays `Free` until `SetData` runs, and is what `onFocus` receives.
    CategoryType categoryType = CategoryType::Free;
};

}  // namespace Tavo::Plimsy
