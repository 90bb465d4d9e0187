/*
 * Fills a category tile with colour, content and badges, and reports its updates and focus through
 * two callbacks. `AddListener` stores the callbacks and `SetData` provides the content and the
 * category that is reported later. Gaining the focus hides the badges, and losing it brings them
 * back.
 */
#include "app_flow/gallery/tiles/category_scroll_object.h"

#include "app_flow/gallery/tiles/tile_content.h"
#include "engine/render/sprite_renderer.h"

namespace Tavo::Plimsy {

void CategoryScrollObject::Describe(Type<CategoryScrollObject>& type) {
    type.Base<GalleryScrollObject>()
        .Field("colorBackground", &CategoryScrollObject::colorBackground)
        .Field("objectContainer", &CategoryScrollObject::objectContainer)
        .Field("badgesContainer", &CategoryScrollObject::badgesContainer);
}

void CategoryScrollObject::AddListener(TileAction updated, std::function<void(CategoryType)> focusTaken) {
    onUpdate = std::move(updated);
    onFocus = std::move(focusTaken);
    InternalInitialize();
}

void CategoryScrollObject::SetData(const CategoryScrollObjectDto& record, BadgeViews badges,
                                   Ref<IAnimateScrollObject> content) {
    categoryType = record.CategoryType;
    scrollBadges = std::move(badges);
    controlObject = std::move(content);
    if (colorBackground) colorBackground->SetColor(record.BackgroundColor);
    Attach(ControlObject(), objectContainer, Vector3(record.ObjectPosition, 0));
    AttachBadges(record.Badges, badgesContainer);
}

void CategoryScrollObject::UnloadData() {
    // Only the animation is reset. The content and badges stay referenced, unlike in
    // `CharacterScrollObject::UnloadData`.
    if (controlObject) controlObject->ResetAnimation();
}

void CategoryScrollObject::OnUpdate() {
    if (onUpdate) onUpdate(*this);
}

void CategoryScrollObject::InFocus(bool playAnimation) {
    // The category is reported even when no animation is wanted or there is no content to play.
    if (playAnimation && controlObject) controlObject->PlayAnimation();
    if (onFocus) onFocus(categoryType);
    ShowBadges(false);
}

void CategoryScrollObject::ShowBadges(bool shown) {
    if (badgesContainer) badgesContainer->sceneObject().SetActive(shown);
}

}  // namespace Tavo::Plimsy
