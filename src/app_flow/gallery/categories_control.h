#pragma once

#include "app_flow/gallery/data/gallery_types.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Tavo {
class LocalizedText;
class SpriteRenderer;
}  // namespace Tavo

namespace Tavo::ToolKit {
class HorizontalScroll;
}

namespace Tavo::Plimsy {

class IGalleryFactory;
class IGalleryModel;

/// The carousel of categories, with the name of the one in the centre.
class CategoriesControl : public Component {
public:
    // Seconds, and scales of the name plate.
    static constexpr float ScrollHuntTime = 1;
    static constexpr float NameContainerAnimationHideDuration = 0;
    static constexpr float NameContainerAnimationShowDuration = 0.4f;
    static constexpr float NameContainerShowTarget = 1;
    static constexpr float NameContainerHideTarget = 0;

    static void Describe(Type<CategoriesControl>& type);

    void Initialize(Ref<IGalleryModel> galleryModel, Ref<IGalleryFactory> galleryFactory);
    void Unload();

    /// Does nothing for the active category.
    void NavigateTo(CategoryType category);
    /// Scales the name plate, taking over from an earlier call; at once for a duration of 0.
    void AnimateCategoryName(float endValue, float duration);

    /// Another category has come to rest in the centre.
    Event<CategoryType> OnCategoryChanged;

private:
    void OnFocus(CategoryType category);
    void OnSwipe();
    void OnTouch(bool isFocusObjectTouch);
    void ReportPagination(CategoryType category);
    void HideName() { AnimateCategoryName(NameContainerHideTarget, NameContainerAnimationHideDuration); }

    Ref<HorizontalScroll> scroll;
    Ref<Transform> categoryNameContainer;
    Ref<LocalizedText> localize;
    Ref<SpriteRenderer> categoryBackground;
    Ref<IGalleryModel> model;
    Ref<IGalleryFactory> factory;
    Tween nameTween;
    CategoryType activeCategory = CategoryType::Free;
    bool isSwiping = false;
    bool isNavigating = false;
};

}  // namespace Tavo::Plimsy
