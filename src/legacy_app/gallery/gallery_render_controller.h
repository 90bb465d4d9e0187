#pragma once

#include <vector>

#include "legacy_app/buttons/dui_container.h"
#include "legacy_app/common/legacy_app.h"
#include "legacy_app/gallery/lidor_gallery_controller.h"
#include "legacy_app/gallery/renderers.h"

namespace Tavo::Plimsy {

/// Prepares the gallery behind a covered screen: bakes its dressing, lays it out for the screen's shape, starts the
/// carousel and uncovers. It is enabled once the characters have their colours, on the object tagged "Renderer".
class GalleryRenderController : public Component {
public:
    /// An object of the stock with its pack.
    struct Pucks {
        int index;
        Ref<SceneObject> character;
    };

    static void Describe(Type<GalleryRenderController>& type);

    /// Unlocks the carousel, and loads the scene again when the information view has changed the language.
    void DoAfterCloseInfo(VornAppUIViewMode mode);
    /// Reads where advertisements may stand. The gallery shows none, so no position is kept.
    void AddCrossPromoinScroll();
    void SetBannerNewPack(int packIndex, SceneObject& background);

    Ref<LidorGalleryController> SGC;
    /// The baked pagination buttons, by pack.
    std::vector<Ref<MyWobbleReaction>> newPaginationBtnsList;
    /// The baked backgrounds, one behind each character.
    std::vector<Ref<SceneObject>> newBacks;
    std::vector<int> positionsForCrossPromo;

private:
    void WhenCreated() override;
    void WhenStarted() override { StartRoutine(Prepare()); }

    Routine Prepare();
    void SetYellowPuckCharactersCount();
    void BakeCurtains();
    void BakePackBackgrounds();
    void AddPackBackground(const Pucks& member, const SceneObject& baked);
    void ReleaseCharacterCameras();
    void PutSourcesAway();
    void HuntIndexForPaginationBtn();
    void FitCarousel();
    void SetTransformPosition();

    // The sources.
    Ref<SceneObject> AllPaginBtns;
    /// The right curtain.
    Ref<SceneObject> BaseCurtainList;
    Ref<SceneObject> rightCurtainParticles;
    std::vector<Ref<SceneObject>> BaseBtnsList;
    /// By pack.
    std::vector<Ref<SceneObject>> BaseBackList;
    Ref<SceneObject> backForCrossPromo;
    Ref<SceneObject> Logo;
    std::vector<Ref<Camera>> CamsForCharacters;

    // Disabled until all is ready.
    Ref<Plimsy::DUIContainer> DUIContainer;
    Ref<CorvinBounds> RB;
    /// The carousel's root.
    Ref<SceneObject> ScrollController;

    Renderers renderers;
    std::vector<Ref<SceneObject>> newBtnsList;
    Ref<SceneObject> newLogo, leftNewCurtain, rightNewCurtain, leftCurtainParticles;
    std::vector<Pucks> CharactersAndIndexs;
    std::vector<Ref<SceneObject>> BaseCharactersList;
    /// The characters' own backgrounds, which give way to their packs'.
    std::vector<Ref<SceneObject>> Backs;
    VornAppUILang prevLang{};
};

}  // namespace Tavo::Plimsy
