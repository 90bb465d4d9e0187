/*
 * Connects the character carousel to the model and the factory. The scroll asks for tiles, the
 * factory fills them whenever they are reused, and the tiles report focus and taps back here,
 * where they become `OnCharacterChanged` and `OnObjectSelected`. `Initialize` has to come first,
 * since the other methods use what it stores.
 */
#include "app_flow/gallery/gallery_characters_control.h"

#include "app_flow/gallery/gallery_factory.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/audio/group.h"
#include "interaction/controls/carousel/horizontal_scroll.h"
#include "interaction/helpers/draw_utilities_contract.h"

namespace Tavo::Plimsy {

void GalleryCharactersControl::Describe(Type<GalleryCharactersControl>& type) {
    type.Field("scroll", &GalleryCharactersControl::scroll);
}

void GalleryCharactersControl::Initialize(Ref<IGalleryModel> galleryModel, Ref<IGalleryFactory> galleryFactory,
                                          Ref<IDrawUtilities> drawings) {
    model = std::move(galleryModel);
    factory = std::move(galleryFactory);
    drawUtilities = std::move(drawings);
    // The count is worked out before the scroll starts, so the pictures exist by the time a tile
    // is filled. The callbacks hold a bare `this`, so the control must outlive their use.
    scroll->Initialize(factory->CreateCharacterScrollObjects(), [this](int index) {
        const Ref<CharacterScrollObject> tile = factory->CreateCharacterScrollObject(index);
        tile->Initialize([this](CharacterScrollObject& reused) { factory->UpdateScrollCharacter(reused); },
                         std::bind_front(&GalleryCharactersControl::OnFocus, this),
                         std::bind_front(&GalleryCharactersControl::OnClick, this));
        return tile;
    });
}

void GalleryCharactersControl::Unload() { scroll->Unload(); }

void GalleryCharactersControl::NavigateTo(CategoryType category) {
    // `activeCategory` is not set here but in `OnFocus`, once a tile reports focus. It starts as
    // `Free`, so a first call with `Free` does not scroll.
    if (category != activeCategory) scroll->Hunt(model->GetCharacterIndexByType(category), ScrollHuntTime);
}

void GalleryCharactersControl::PauseCharacterAnimation() {
    scroll->PauseScroll(true);
    // This silences the whole sound group, not just the focused tile's sounds.
    AudioController::GetGroup(Audio::GroupNameSound).StopAll();
    if (const auto tile = FocusedTile()) tile->StopLoopAnimation();
}

void GalleryCharactersControl::UnpauseCharacterAnimation() {
    scroll->PauseScroll(false);
    if (const auto tile = FocusedTile()) tile->StartLoopAnimation();
}

void GalleryCharactersControl::OnFocus(CategoryType category) {
    // The new category is stored before the event is raised, so a handler that calls `NavigateTo`
    // with it returns at once. Moving between two tiles of one category raises nothing.
    if (category != std::exchange(activeCategory, category)) OnCharacterChanged(category);
}

void GalleryCharactersControl::OnClick(CharacterScrollObject& tile) {
    const Ref<CharacterScrollObjectDto> record = tile.ObjectData();
    // Empty tiles, cross-promotions and characters still to come are turned away before the click
    // is counted.
    if (!record || record->ObjectType != ScrollObjectType::Character || record->IsComingSoon) return;
    model->UpdateCharacterClickCount();
    tile.PlayAnimations();
    // A found painting is remembered in the record, while a missing one is looked up again at the
    // next tap.
    if (!record->IsDraw) record->IsDraw = drawUtilities->DrawingExist(*tile.ControlObject());
    OnObjectSelected(model->GetCharacterDtoByIndex(tile.Index()));
}

Ref<CharacterScrollObject> GalleryCharactersControl::FocusedTile() const {
    return scroll->CurrentSelection().As<CharacterScrollObject>();
}

}  // namespace Tavo::Plimsy
