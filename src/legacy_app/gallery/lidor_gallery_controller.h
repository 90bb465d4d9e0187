#pragma once

#include <vector>

#include "legacy_app/buttons/wobble_reaction.h"
#include "legacy_app/carousel/corvin_gallery_controller.h"

namespace Tavo::Plimsy {

class GalleryRenderController;

/// The gallery's carousel, with a pagination button for each pack of characters.
class LidorGalleryController : public CorvinGalleryController {
public:
    static void Describe(Type<LidorGalleryController>& type);

    using CorvinGalleryController::Hunt;
    /// With `playOnHunt`, the character is tapped once it has arrived.
    void Hunt(int targetIndex, float time, bool playOnHunt);
    /// Marks the buttons of these packs as new.
    void SetBannerNewPagination(int firstPack, int lastPack);
    /// The objects of the stock, up to and including that place, that are advertisements.
    int CountPromosUpTo(int stockIndex) const;
    int CurrentPackOfIndex() const { return currentPackOfIndex; }
    /// The pack of the pagination button tapped last.
    int IndexOfButton() const { return indexOfButton; }

    /// By pack; unset for a pack without a button.
    std::vector<Ref<MyWobbleReaction>> PaginationsButtons;
    /// Templates, each of which may be left out.
    Ref<SceneObject> BannerNewPacks, BannerNewPaginations, BannerVoicedPacks, BannerFireworksPacks;

private:
    void WhenStarted() override;
    void DoUpdate() override;

    Ref<MyWobbleReaction> ButtonOf(int pack) const;
    void HighlightPack();
    void HuntToPressedPack();

    /// Follows the highlighted button.
    Ref<SceneObject> partyclsSystem;
    Ref<GalleryRenderController> GRC;
    int currentPackOfIndex = 0;
    int indexOfButton = 0;
};

}  // namespace Tavo::Plimsy
