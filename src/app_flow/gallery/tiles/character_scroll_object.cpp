/*
 * Shows a character or promotion tile, repeats its animation while it is in focus, and passes
 * updates, focus and clicks to its callbacks. `Initialize` stores the callbacks, then `SetData`
 * fills the tile and `UnloadData` empties it for its next use.
 */
#include "app_flow/gallery/tiles/character_scroll_object.h"

#include "app_flow/gallery/tiles/tile_content.h"
#include "app_flow/gallery/tiles/tile_views.h"

namespace Tavo::Plimsy {

void CharacterScrollObject::Describe(Type<CharacterScrollObject>& type) {
    type.Base<GalleryScrollObject>()
        .Field("backgroundContainer", &CharacterScrollObject::backgroundContainer)
        .Field("contentContainer", &CharacterScrollObject::contentContainer)
        .Field("badgesContainer", &CharacterScrollObject::badgesContainer);
}

void CharacterScrollObject::Initialize(TileAction updated, std::function<void(CategoryType)> focusTaken,
                                       TileAction clicked) {
    onUpdate = std::move(updated);
    onFocus = std::move(focusTaken);
    onClick = std::move(clicked);
    InternalInitialize();
}

void CharacterScrollObject::SetData(Ref<CharacterScrollObjectDto> record, BadgeViews badges,
                                    Ref<ScrollBackground> backgroundView, Ref<IAnimateScrollObject> content) {
    // The record must be set, as its position, scale and badges are read below, while the
    // background may be unset.
    objectData = std::move(record);
    scrollBadges = std::move(badges);
    background = std::move(backgroundView);
    controlObject = std::move(content);
    if (background) Attach(background->sceneObject(), backgroundContainer, Vector3(0), Vector3(1));
    Attach(ControlObject(), contentContainer, objectData->ScrollPosition, objectData->ScrollScale);
    AttachBadges(objectData->Badges, badgesContainer, Vector3(1));
}

void CharacterScrollObject::UnloadData() {
    if (controlObject) controlObject->ResetAnimation();
    StopLoopAnimation();
    // An index without a record leaves the tile empty, and what it showed must not be given back twice.
    objectData = nullptr;
    scrollBadges.clear();
    background = nullptr;
    controlObject = nullptr;
}

void CharacterScrollObject::PlayAnimations() {
    if (!controlObject) return EngineLog::Info("Control object is null for " + Name());
    controlObject->PlayAnimation();
}

void CharacterScrollObject::StartLoopAnimation() {
    // Ends a loop that is still running, so that two never play the same content side by side.
    StopLoopAnimation();
    animationLoop = StartRoutine(LoopAnimation());
}

Routine CharacterScrollObject::LoopAnimation() {
    // Checked again after each pause, so the loop ends by itself once the focus or the content is
    // gone.
    while (Focused() && controlObject) {
        controlObject->PlayAnimation();
        co_await Seconds(DelayBetweenAnimations);
    }
}

void CharacterScrollObject::OnUpdate() {
    if (onUpdate) onUpdate(*this);
}

void CharacterScrollObject::InFocus(bool playAnimation) {
    // A repeated call neither restarts the loop nor reports the category again.
    if (Focused()) return;
    // Comes before the loop starts, because the loop ends at once on a tile that is not focused.
    GalleryScrollObject::InFocus(playAnimation);
    // An emptied tile can take the focus but reports nothing. `UnloadData` clears `objectData`
    // along with the content, so this check also keeps the line that reads the category from an
    // unset record.
    if (!controlObject) return;
    if (playAnimation) StartLoopAnimation();
    if (onFocus) onFocus(objectData->CategoryType);
}

void CharacterScrollObject::OnClick() {
    if (onClick) onClick(*this);
}

}  // namespace Tavo::Plimsy
