/*
 * Moves a carousel slot along an arc, enlarges it towards the centre and repeats its character's
 * click animation while it has the focus. Move takes the previous bend off, lets the base class
 * shift the slot along a straight row, then bends it again; lastX and the two offsets carry the
 * straight position from one call to the next. The list of registered slots is shared by all
 * instances, so a new focus can end the waving of the others. SetItem has to come before a touch
 * or focus, since both read itemController.
 */
#include "legacy_app/gallery/lidor_gallery_item.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "interaction/animation/anim.h"
#include "interaction/audio/audio.h"
#include "legacy_app/carousel/corvin_gallery_controller.h"
#include "legacy_app/common/legacy_app.h"
#include "legacy_app/overlay/fading.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SecondsBetweenWaves = 5;
constexpr float WaveVolume = 0.5f;

const ILog& Logger() { return LogFactory::CreateFor<LidorGalleryItem>(); }

bool IsPlayingClick(const MainScenCharacterItemData& data) {
    const std::string& clipName = data.clickAnimation->Name();
    // A ClipPlayer has the final say when there is one; only without it is the Animator's current
    // state compared by name. An object with neither counts as not playing.
    if (const auto player = data.clickGo->GetComponent<ClipPlayer>()) return player->IsPlaying(clipName);
    const auto animator = data.clickGo->GetComponent<Animator>();
    return animator && animator->Current().name == clipName;
}

}  // namespace

void LidorGalleryItem::Describe(Type<LidorGalleryItem>& type) {
    type.Base<CorvinGalleryItem>()
        .Field("circualRadius", &LidorGalleryItem::circualRadius)
        .Field("extraScale", &LidorGalleryItem::extraScale);
}

void LidorGalleryItem::SetItem(const Ref<SceneObject>& content) {
    CorvinGalleryItem::SetItem(content);
    itemController = content->GetComponent<LidorItemController>();
    // Place and scale come from the content's own LidorItemController, which it must therefore
    // carry.
    content->transform().SetLocalPosition(itemController->position);
    content->transform().SetLocalScale({Vector2(itemController->scaleToGallery), itemController->scaleZToGallery});
}

void LidorGalleryItem::Move(float distance) {
    // An open view holds the slot still, but a movement already under way may finish.
    if (IsAnyViewOpen() && !myController->IsMoving()) return;
    const Vector3 bent = transform().LocalPosition();
    // The base class must see the straight row. Feeding it the bent x would add the bend anew at
    // each move.
    transform().SetLocalPosition({lastX.value_or(bent.x - offsetX), bent.y - offsetY, bent.z});
    CorvinGalleryItem::Move(distance);
    lastX = transform().LocalPosition().x;
    Bend();
}

void LidorGalleryItem::Bend() {
    // The straight x is taken as a length along the arc. With a radius of 10000 and an x of 1000
    // the angle is 0.1, which puts the slot at about 998 across and 50 down, turned by about -5.7
    // degrees.
    const float angle = *lastX / circualRadius;
    const Vector2 onArc = circualRadius * Vector2(std::sin(angle), std::cos(angle) - 1);
    // With an extraScale of 0.2, a RelativePos of 0 gives 0.2, one of 0.5 gives 0.1, and from 1
    // outwards nothing is added.
    const float growth = Clamp(extraScale * (1 - std::abs(RelativePos())), 0, extraScale);
    // What a slot lacks of the full size pushes it outwards and down.
    const Vector2 offset = extends * (extraScale - growth) * Vector2(Sign(onArc.x), -1);
    // Remembered so that getX and the next Move can subtract the push again.
    offsetX = offset.x;
    offsetY = offset.y;

    transform().SetLocalPosition({onArc + offset, transform().LocalPosition().z});
    transform().SetLocalEulerAngles({0, 0, -ToDegrees(angle)});
    transform().SetLocalScale({Vector2(1 + growth), 1});
}

void LidorGalleryItem::DoTouch() {
    if (Fading::IsFading() || IsAnyViewOpen()) return;
    // A tap on an advertisement only ends the waving elsewhere; no character is started.
    if (itemController->isPromo) return DoInFocus();

    const Ref<SceneObject> content = Item();
    if (content->transform().ChildCount() > 0 && !content->transform().Child(0).sceneObject().ActiveSelf()) DoInFocus();
    Audio::PlayClick();
    IGalleryOwner::Current->StartAnimOnClickedCharacter(content);
    Logger().Info("Touch {0} [{1}]", content->Name(), ItemIndex());
}

void LidorGalleryItem::DoInFocus() {
    // The shared list can outlive its slots, and the loop below calls through each entry, so unset
    // ones go first.
    std::erase_if(itemsData, [](const auto& slot) { return !slot; });
    for (const Ref<LidorGalleryItem>& slot : itemsData) slot->StopCurrentRoutine();
    if (itemController->isPromo) return;

    // Ending this slot's routines first keeps a repeated focus from running two loops side by
    // side.
    StopAllRoutines();
    currentRoutine = StartRoutine(ClickLoop(Item()->GetComponent<MainScenCharacterItemData>()));
    Register();
    Logger().Info("In focus {0} [{1}]", Item()->Name(), ItemIndex());
}

void LidorGalleryItem::Register() {
    const Ref<LidorGalleryItem> self = this;
    if (std::ranges::find(itemsData, self) == itemsData.end()) itemsData.push_back(self);
}

Routine LidorGalleryItem::ClickLoop(Ref<MainScenCharacterItemData> data) {
    // Tested again after each wait, so the loop ends by itself once the data, clip or object is
    // unset. The reference is passed by value and lives in the coroutine across the waits.
    while (data && data->clickAnimation && data->clickGo) {
        // A wave that falls due while a view is open or the clip still plays is skipped, not
        // postponed: the next chance comes 5 seconds later.
        if (!IsAnyViewOpen() && !IsPlayingClick(*data)) {
            Anim::PlayWithSound(data->clickGo, data->clickAnimation->Name(), {.soundVolume = WaveVolume});
        }
        co_await Seconds(SecondsBetweenWaves);
    }
}

}  // namespace Tavo::Plimsy
