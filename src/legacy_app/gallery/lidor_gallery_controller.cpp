/*
 * Runs the gallery's carousel together with its row of pagination buttons. Each update reads the
 * pack of the slot in the centre, highlights that pack's button and, unless a hunt is running,
 * turns a press on a button into a hunt and moves the particles to the highlighted button.
 * WhenStarted copies the button list from GRC, so that list has to be filled by then. The position
 * of a button in the list is its pack number, which ties the highlight, the banners and the
 * particles together.
 */
#include "legacy_app/gallery/lidor_gallery_controller.h"

#include <algorithm>

#include "engine/physics/casts.h"
#include "engine/scene/instantiate.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/common/legacy_app.h"
#include "legacy_app/gallery/gallery_render_controller.h"
#include "legacy_app/gallery/lidor_gallery_item.h"

namespace Tavo::Plimsy {
namespace {

// Serves both as the delay before the first focus and as the extra wait after a hunt, before the
// tap.
constexpr float SettleSeconds = 0.1f;
constexpr float PackHuntSeconds = 1;
constexpr float ParticlesZ = -200;

}  // namespace

void LidorGalleryController::Describe(Type<LidorGalleryController>& type) {
    using Self = LidorGalleryController;
    type.Base<CorvinGalleryController>()
        .Field("BannerNewPacks", &Self::BannerNewPacks)
        .Field("BannerNewPaginations", &Self::BannerNewPaginations)
        .Field("BannerVoicedPacks", &Self::BannerVoicedPacks)
        .Field("BannerFireworksPacks", &Self::BannerFireworksPacks)
        .Field("partyclsSystem", &Self::partyclsSystem)
        .Field("GRC", &Self::GRC);
}

void LidorGalleryController::WhenStarted() {
    Init();
    // Without a slot in the centre the button list stays empty as well, so no banner is placed.
    if (!ZeroItem()) return;
    // Entered ahead of the delayed focus, which registers the slot again without adding it twice.
    ZeroItem().As<LidorGalleryItem>()->Register();
    StartRoutine(RoutineHelper::WaitThenCallback(SettleSeconds, [this] { ZeroItem()->DoInFocus(); }));
    if (GRC) PaginationsButtons = GRC->newPaginationBtnsList;
    // Both ends are included, so naming one pack twice marks exactly one button.
    SetBannerNewPagination(FireworksPack, FireworksPack);
}

Ref<MyWobbleReaction> LidorGalleryController::ButtonOf(int pack) const {
    // Out of range and unset entries both answer null, so callers need a single test. The signed
    // size keeps the comparison with an int honest for negative packs.
    return pack >= 0 && pack < std::ssize(PaginationsButtons) ? PaginationsButtons[pack] : nullptr;
}

void LidorGalleryController::SetBannerNewPagination(int firstPack, int lastPack) {
    for (int pack = firstPack; BannerNewPaginations && pack <= lastPack; ++pack) {
        if (const auto button = ButtonOf(pack)) Instantiate(BannerNewPaginations, Ref<Transform>(button->transform()));
    }
}

void LidorGalleryController::DoUpdate() {
    if (IGalleryOwner::Current && IGalleryOwner::Current->IsCharacterSelected) return;
    // Read during a hunt too, so the highlight runs along with the packs that pass the centre.
    currentPackOfIndex = ZeroItem()->Item()->GetComponent<LidorItemController>()->packIndex;
    HighlightPack();
    // Until the hunt ends, presses are ignored and the particles stay where they were.
    if (IsHunting()) return;

    if (InputMT::GetMouseButtonDown(0) && !IsAnyViewOpen()) HuntToPressedPack();
    if (const auto button = ButtonOf(currentPackOfIndex); button && partyclsSystem) {
        partyclsSystem->transform().SetPosition({Vector2(button->transform().Position()), ParticlesZ});
    }
}

void LidorGalleryController::HighlightPack() {
    for (int pack = 0; pack < std::ssize(PaginationsButtons); ++pack) {
        if (const auto button = ButtonOf(pack)) pack == currentPackOfIndex ? button->DoTouch() : button->Unselect();
    }
}

void LidorGalleryController::HuntToPressedPack() {
    const RayHit2D hit = Casts::AtPoint2D(Camera::Main()->ScreenToWorld(InputMT::mousePosition()));
    // The name test is a plain substring match, so it also accepts the baked quads, whose names
    // contain those of their sources.
    if (!hit || !NameContains(*hit.collider, "PAGINATION")) return;
    const auto pressed = hit.collider->GetComponent<ButtonItemData>();
    if (!pressed) return;
    Hunt(pressed->indexOfObjectInListForPagination, PackHuntSeconds);
    indexOfButton = pressed->PuckIndex;
    // The pressed button keeps its state while the others are released at once; the next update
    // highlights by the centre slot again.
    for (int pack = 0; pack < std::ssize(PaginationsButtons); ++pack) {
        if (const auto button = ButtonOf(pack); button && pack != indexOfButton) button->Unselect();
    }
}

void LidorGalleryController::Hunt(int targetIndex, float time, bool playOnHunt) {
    Hunt(targetIndex, time);
    if (!playOnHunt) return;
    // A hunt of 1 second taps after 1.1 seconds. The place is compared again because another hunt
    // may have moved the carousel on in the meantime.
    StartRoutine(RoutineHelper::WaitThenCallback(time + SettleSeconds, [this, targetIndex] {
        if (ZeroItem() && ZeroItem()->ItemIndex() == targetIndex) ZeroItem()->DoTouch();
    }));
}

int LidorGalleryController::CountPromosUpTo(int stockIndex) const {
    // The end is one past the clamped index. With a StockCount of 5, index 2 counts three objects,
    // index 9 becomes 4 and counts all five, and index -3 becomes -1 and counts none.
    const auto end = stockList.begin() + Clamp(stockIndex, -1, StockCount() - 1) + 1;
    return static_cast<int>(std::count_if(stockList.begin(), end, [](const Ref<SceneObject>& content) {
        return content->GetComponent<LidorItemController>()->isPromo;
    }));
}

}  // namespace Tavo::Plimsy
