/*
 * Links the category carousel to the gallery's model and factory. A swipe, a touch beside the
 * centre or NavigateTo hides the name plate, and the focus that follows shows it again with the
 * new name. Two flags remember what set the carousel moving until that focus reports it to
 * analytics.
 */
#include "app_flow/gallery/categories_control.h"

#include "app_flow/analytics/composers.h"
#include "app_flow/gallery/gallery_factory.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/gallery/tiles/category_scroll_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rich_text.h"
#include "interaction/controls/carousel/horizontal_scroll.h"

namespace Tavo::Plimsy {

void CategoriesControl::Describe(Type<CategoriesControl>& type) {
    type.Field("scroll", &CategoriesControl::scroll)
        .Field("categoryNameContainer", &CategoriesControl::categoryNameContainer)
        .Field("localize", &CategoriesControl::localize)
        .Field("categoryBackground", &CategoriesControl::categoryBackground);
}

void CategoriesControl::Initialize(Ref<IGalleryModel> galleryModel, Ref<IGalleryFactory> galleryFactory) {
    model = std::move(galleryModel);
    factory = std::move(galleryFactory);
    scroll->Initialize(factory->CreateCategories(), [this](int index) {
        const Ref<CategoryScrollObject> tile = factory->CreateCategoryScrollObject(index);
        const auto refill = [this](CategoryScrollObject& reused) {
            model->UpdateScrollUseCount();
            factory->UpdateScrollCategory(reused);
        };
        tile->AddListener(refill, std::bind_front(&CategoriesControl::OnFocus, this));
        return tile;
    });
    scroll->OnScrollSwipe.Subscribe(this, &CategoriesControl::OnSwipe);
    scroll->OnScrollTouch.Subscribe(this, &CategoriesControl::OnTouch);
}

void CategoriesControl::Unload() {
    scroll->Unload();
    scroll->OnScrollSwipe.Unsubscribe(this);
    scroll->OnScrollTouch.Unsubscribe(this);
}

void CategoriesControl::NavigateTo(CategoryType category) {
    if (category == activeCategory) return;
    // Set before the hunt starts, so that the focus it ends in is reported as navigation.
    isNavigating = true;
    HideName();
    scroll->Hunt(model->GetCategoryIndexByType(category), ScrollHuntTime);
}

void CategoriesControl::AnimateCategoryName(float endValue, float duration) {
    // Without this, a 0.4 second show still running would scale the plate up again after a hide
    // had set it to 0.
    nameTween.Kill();
    if (duration <= 0) return categoryNameContainer->SetLocalScale(Vector3(endValue));
    nameTween = Tweens::Scale(*categoryNameContainer, Vector3(endValue), duration);
}

void CategoriesControl::OnFocus(CategoryType category) {
    ReportPagination(category);
    categoryBackground->SetColor(model->GetCharacterDtoByIndex(model->GetCharacterIndexByType(category))->FrameColor);
    AnimateCategoryName(NameContainerShowTarget, NameContainerAnimationShowDuration);
    localize->SetTerm(model->GetCategoryByType(category)->Term);
    // The new category is stored before the event is raised, so a listener that calls NavigateTo
    // with it returns at once. Coming back to the same category shows the name again but raises no
    // event. The same holds for a first focus on Free, the initial value.
    if (category != std::exchange(activeCategory, category)) OnCategoryChanged(category);
}

void CategoriesControl::ReportPagination(CategoryType category) {
    using enum PaginationSwitchType;
    // Navigation outranks a swipe: if the user swipes during a hunt, both flags are set and
    // ScrollBottomScroll is reported. With neither set, the move counts as a click. Both are
    // cleared below, so that the next focus starts afresh.
    const PaginationSwitchType way = isNavigating ? ScrollBottomScroll : isSwiping ? ScrollTopScroll : ClickTopScroll;
    isNavigating = false;
    isSwiping = false;
    model->SendPaginationAnalytics(way, category);
}

void CategoriesControl::OnSwipe() {
    isSwiping = true;
    HideName();
}

void CategoriesControl::OnTouch(bool isFocusObjectTouch) {
    // The centred tile is already in focus, so the name stays and no category click is counted.
    if (isFocusObjectTouch) return;
    model->UpdateCategoryClickCount();
    HideName();
}

}  // namespace Tavo::Plimsy
