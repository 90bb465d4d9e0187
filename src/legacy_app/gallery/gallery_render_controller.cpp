/*
 * Builds the gallery in one routine while a slow fade keeps the screen covered. Prepare first
 * sorts the stock into lists, which the later steps rely on, then bakes the source objects and
 * waits before it releases the cameras and puts the sources away. After that it links the
 * pagination buttons to carousel positions, applies the layout for the screen's shape, enables the
 * interactive components and uncovers. Apart from this, closing the information view unlocks the
 * scroll and, after a change of language, covers the screen and loads the scene again.
 */
#include "legacy_app/gallery/gallery_render_controller.h"

#include <algorithm>
#include <optional>

#include "app_flow/keys/prefs_names.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "foundation/threading/routine_helper.h"
#include "legacy_app/gallery/item_data.h"
#include "legacy_app/overlay/fading.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

constexpr float StepSeconds = 0.1f;
constexpr float SecondsBeforeUncovering = 1.1f;
/// A fade so slow that the screen stays covered.
constexpr float HoldSeconds = 999;
constexpr int LastUnvoicedPack = 8;
// Caps the list that AddCrossPromoinScroll keeps; at 0 it ends up empty.
constexpr std::size_t MaxPromoSlots = 0;
constexpr Vector3 Mirrored{0, 180, 0};

/// Where the gallery's pieces go on one shape of screen. What is left out stays as the scene has it.
struct GalleryLayout {
    float itemScale;
    float itemY;
    float itemDistance;
    float stripScale;
    std::optional<float> stripY{};
    float carouselY;
    // The right curtain stands at this x and the left one at its negative; their particles follow
    // them.
    float curtainX;
    std::optional<float> curtainWidth{};
    Vector3 logoPosition;
    std::optional<float> logoScale{};
    // The x and y of the second baked button; its z is fixed where it is placed.
    Vector2 secondButton;
};

std::optional<GalleryLayout> LayoutFor(ScreenShape shape) {
    // clang-format off
    switch (shape) {
        case ScreenShape::UltraWide:
            return GalleryLayout{.itemScale = 1.07f, .itemY = -35, .itemDistance = 750, .stripScale = 0.9f,
                                 .stripY = -539, .carouselY = 63, .curtainX = 1140,
                                 .logoPosition = {0, 556, -10}, .logoScale = 0.8f, .secondButton = {1130, 560}};
        case ScreenShape::Wide:
            return GalleryLayout{.itemScale = 1, .itemY = -15, .itemDistance = 700, .stripScale = 0.9f,
                                 .carouselY = 10, .curtainX = 1061, .curtainWidth = 0.8f,
                                 .logoPosition = {0, 526, -10}, .secondButton = {1100, 580}};
        case ScreenShape::Tablet:
            return GalleryLayout{.itemScale = 1.05f, .itemY = -20, .itemDistance = 700, .stripScale = 0.63f,
                                 .stripY = -575, .carouselY = -30, .curtainX = 750, .curtainWidth = 0.7f,
                                 .logoPosition = {0, 500, 0}, .logoScale = 1.1f, .secondButton = {805, 580}};
        // Without a layout, FitCarousel and SetTransformPosition return at once and change
        // nothing.
        case ScreenShape::Square: break;
    }
    // clang-format on
    return std::nullopt;
}

void PlaceCurtain(const Ref<SceneObject>& curtain, float x, float z, std::optional<float> width) {
    if (!curtain) return;
    // Only x and z are replaced; the height stays as the object has it. A given width also resets
    // the other two scales to 1.
    curtain->transform().SetLocalPosition({x, curtain->transform().LocalPosition().y, z});
    if (width) curtain->transform().SetLocalScale({*width, 1, 1});
}

void Mirror(SceneObject& copy, const SceneObject& original) {
    // Reflects the position across x = 0, so (1061, 10, 0) becomes (-1061, 10, 0). The half turn
    // about the y axis then makes the copy face the other way.
    copy.transform().SetLocalPosition(original.transform().LocalPosition() * Vector3(-1, 1, 1));
    copy.transform().SetLocalEulerAngles(Mirrored);
}

/// A name begins with its pack's number, of one digit or two; -1 for one that does not.
int PackInName(std::string_view name) {
    // Two characters are tried first, or "12_a" would be taken for pack 1. For "3_a" the result is
    // 3. Taking substr from 0 is valid even for an empty name.
    return ParseInt(name.substr(0, 2)).value_or(ParseInt(name.substr(0, 1)).value_or(-1));
}

void AddBanner(const Ref<SceneObject>& banner, SceneObject& background) {
    if (banner) Instantiate(banner, Ref<Transform>(background.transform()));
}

std::vector<int> ParsePositions(std::string_view text) {
    std::vector<int> positions;
    for (const std::string_view piece : Strings::Split(text, ',')) {
        if (const auto position = ParseInt(piece)) positions.push_back(*position);
    }
    return positions;
}

}  // namespace

void GalleryRenderController::Describe(Type<GalleryRenderController>& type) {
    using Self = GalleryRenderController;
    type.Field("AllPaginBtns", &Self::AllPaginBtns)
        .Field("BaseCurtainList", &Self::BaseCurtainList)
        .Field("rightCurtainParticles", &Self::rightCurtainParticles)
        .Field("BaseBtnsList", &Self::BaseBtnsList)
        .Field("BaseBackList", &Self::BaseBackList)
        .Field("_backForCrossPromo", &Self::backForCrossPromo)
        .Field("Logo", &Self::Logo)
        .Field("DUIContainer", &Self::DUIContainer)
        .Field("RB", &Self::RB)
        .Field("SGC", &Self::SGC)
        .Field("CamsForCharacters", &Self::CamsForCharacters)
        .Field("positionsForCrossPromo", &Self::positionsForCrossPromo)
        .Field("ScrollController", &Self::ScrollController)
        .Method("AddCrossPromoinScroll", &Self::AddCrossPromoinScroll);
}

void GalleryRenderController::WhenCreated() {
    Fading::BeginFade(Fading::Uncover, HoldSeconds);
    EventBus::Subscribe<VornAppUIViewMode>(AfterCloseUIViewMessage, this, &GalleryRenderController::DoAfterCloseInfo);
    // The language that DoAfterCloseInfo compares with to notice a change.
    prevLang = AppState::Instance()->CurrentLang();
}

Routine GalleryRenderController::Prepare() {
    // Has to come first: BakePackBackgrounds reads the pack list that it fills, and
    // ReleaseCharacterCameras the character list.
    SetYellowPuckCharactersCount();
    renderers.CreateContainerForCam();
    // A null result is stored as well, which keeps the positions equal to those in BaseBtnsList.
    // SetTransformPosition relies on this when it moves the entry at index 1.
    for (const Ref<SceneObject>& button : BaseBtnsList) newBtnsList.push_back(renderers.RendererGo(button));
    newLogo = renderers.RendererGo(Logo);
    renderers.RendererGo(AllPaginBtns);
    BakeCurtains();
    BakePackBackgrounds();

    // The character cameras stay on through this wait, and the renderers are finished only after
    // the next one. Moving either step ahead of its wait would take away rendering time.
    co_await Seconds(StepSeconds);
    ReleaseCharacterCameras();
    co_await Seconds(StepSeconds);
    PutSourcesAway();
    HuntIndexForPaginationBtn();
    co_await NextFrame();

    // Spacing and item scale are written while the carousel is still disabled, so that they are in
    // place when it is enabled below.
    FitCarousel();
    DUIContainer->SetEnabled(true);
    RB->SetEnabled(true);
    SGC->SetEnabled(true);
    SetTransformPosition();
    co_await Seconds(SecondsBeforeUncovering);
    Fading::StartMainScene();
}

void GalleryRenderController::SetYellowPuckCharactersCount() {
    for (const Ref<SceneObject>& content : SGC->stockList) {
        // The code needs two children: child 1 goes into the character list here, and
        // AddPackBackground later looks at child 0. Smaller entries are left out of both lists, so
        // the lists stay parallel.
        if (content->transform().ChildCount() < 2) continue;
        BaseCharactersList.push_back(content->transform().Child(1).sceneObject());
        CharactersAndIndexs.push_back({PackInName(content->Name()), content});
    }
}

void GalleryRenderController::BakeCurtains() {
    rightNewCurtain = renderers.RendererGo(BaseCurtainList);
    // The left curtain is made from the right one's baked quad, so the source is baked once. If
    // the bake gives nothing, both stay null and PlaceCurtain passes over them.
    if (rightNewCurtain) {
        leftNewCurtain = SceneObject::Create(rightNewCurtain->Name() + "_L", rightNewCurtain->transform().Parent());
        ShowSameQuad(*leftNewCurtain, *rightNewCurtain);
        Mirror(*leftNewCurtain, *rightNewCurtain);
    }
    if (rightCurtainParticles) {
        leftCurtainParticles = Instantiate(rightCurtainParticles, rightCurtainParticles->transform().Parent());
        leftCurtainParticles->SetName("CURTAIN_L_ParticleSystem");
        Mirror(*leftCurtainParticles, *rightCurtainParticles);
    }
}

void GalleryRenderController::BakePackBackgrounds() {
    for (int pack = 0; pack < std::ssize(BaseBackList); ++pack) {
        const Ref<SceneObject> baked = renderers.RendererGo(BaseBackList[pack]);
        for (const Pucks& member : CharactersAndIndexs) {
            // A pack whose background was not baked adds nothing, and its members keep their own
            // backgrounds.
            if (baked && member.index == pack) AddPackBackground(member, *baked);
        }
        // The baked object served as a pattern; by now each member of the pack has a background of
        // its own.
        Destroy(baked);
    }
    Destroy(backForCrossPromo);
}

void GalleryRenderController::AddPackBackground(const Pucks& member, const SceneObject& baked) {
    const Ref<SceneObject> background = newBacks.emplace_back(SceneObject::Create(baked.Name() + ToText(member.index)));
    background->transform().SetParent(member.character->transform());
    // The world position is set after the parent, so the background stands where the baked one
    // does, whatever the character's own transform is.
    background->transform().SetPosition(baked.transform().Position());
    ShowSameQuad(*background, baked);
    // Packs from 9 upwards get this banner. The next test is independent, so one pack can receive
    // both.
    if (member.index > LastUnvoicedPack) AddBanner(SGC->BannerVoicedPacks, *background);
    if (member.index == FireworksPack) AddBanner(SGC->BannerFireworksPacks, *background);

    SceneObject& own = member.character->transform().Child(0).sceneObject();
    // Collected here and removed later by PutSourcesAway. A first child without "ART" in its name
    // is left alone.
    if (NameContains(own, "ART")) Backs.emplace_back(own);
}

void GalleryRenderController::SetBannerNewPack(int packIndex, SceneObject& background) {
    // For other packs this does nothing, and AddBanner also ignores a banner that is not set.
    if (packIndex == FireworksPack) AddBanner(SGC->BannerNewPacks, background);
}

void GalleryRenderController::ReleaseCharacterCameras() {
    for (std::size_t index = 0; index < CamsForCharacters.size(); ++index) {
        CamsForCharacters[index]->SetEnabled(false);
        // Cameras and characters are paired by position. There may be fewer cameras than
        // characters, and the rest then keep their layers; with more cameras, at() throws.
        for (const auto& part : BaseCharactersList.at(index)->GetComponentsInChildren<Transform>(true)) {
            part->sceneObject().SetLayer(Layers::Default);
        }
    }
}

void GalleryRenderController::PutSourcesAway() {
    renderers.Finish();
    for (const Ref<SceneObject>& back : Backs) {
        // Deactivated first, so that it is out of sight even if the destruction takes effect
        // later.
        back->SetActive(false);
        Destroy(back);
    }
    for (const Ref<SceneObject>& button : BaseBtnsList) {
        if (button) button->SetActive(false);
    }
    AllPaginBtns->SetActive(false);
}

void GalleryRenderController::HuntIndexForPaginationBtn() {
    int pack = 0;
    for (int index = 0; index < SGC->StockCount() && pack < std::ssize(newPaginationBtnsList); ++index) {
        const auto content = SGC->stockList[index]->GetComponent<LidorItemController>();
        // The counter moves on only at a match, so each button gets the first item of its pack
        // that is no promo. Stock packs 0, 0, 1, 2 give the buttons 0, 2 and 3. The packs must
        // come in rising order without gaps; after a missing one, the remaining buttons get no
        // index.
        if (content->isPromo || content->packIndex != pack) continue;
        // The increment happens even for a null button, which uses up its pack so that the later
        // buttons stay matched.
        if (const auto& button = newPaginationBtnsList[pack++]) {
            button->GetComponent<ButtonItemData>()->indexOfObjectInListForPagination = index;
        }
    }
}

void GalleryRenderController::FitCarousel() {
    const auto layout = LayoutFor(MainCameraShape());
    if (!layout) return;
    SGC->distanceBetweenItems = layout->itemDistance;
    for (const Ref<SceneObject>& content : SGC->stockList) {
        if (const auto item = content->GetComponent<LidorItemController>()) {
            item->scaleToGallery = layout->itemScale;
            item->position = {0, layout->itemY, 0};
        }
    }
}

void GalleryRenderController::SetTransformPosition() {
    const auto layout = LayoutFor(MainCameraShape());
    if (!layout) return;

    // The parent is placed, since AllPaginBtns itself has been deactivated by PutSourcesAway.
    Transform& strip = *AllPaginBtns->transform().Parent();
    strip.SetLocalScale({Vector2(layout->stripScale), 1});
    if (layout->stripY) strip.SetLocalPosition({0, *layout->stripY, 0});
    ScrollController->transform().SetLocalPosition({0, layout->carouselY, 70});

    PlaceCurtain(rightNewCurtain, layout->curtainX, 0, layout->curtainWidth);
    PlaceCurtain(leftNewCurtain, -layout->curtainX, 0, layout->curtainWidth);
    // The particles share the curtains' x but lie at z = -1 instead of 0, which keeps the two out
    // of one plane.
    PlaceCurtain(rightCurtainParticles, layout->curtainX, -1, layout->curtainWidth);
    PlaceCurtain(leftCurtainParticles, -layout->curtainX, -1, layout->curtainWidth);

    if (newLogo) newLogo->transform().SetLocalPosition(layout->logoPosition);
    if (newLogo && layout->logoScale) newLogo->transform().SetLocalScale({Vector2(*layout->logoScale), 1});
    if (newBtnsList.size() > 1 && newBtnsList[1])
        newBtnsList[1]->transform().SetLocalPosition({layout->secondButton, -100});
}

void GalleryRenderController::DoAfterCloseInfo(VornAppUIViewMode mode) {
    // Comes before the early return, so the scroll is unlocked after any view, not just the
    // information view.
    SGC->SetLockScroll(false);
    const VornAppUILang language = AppState::Instance()->CurrentLang();
    if (mode != VornAppUIViewMode::InfoView || language == prevLang) return;

    prevLang = language;
    if (IGalleryOwner::Current) IGalleryOwner::Current->BlockTouches();
    if (SGC->ZeroItem()) {
        // The promos are counted up to the position stored so far, so this has to be read before
        // SetInt replaces it. An item index of 7 with 2 promos counted is stored as 5.
        const int promos = SGC->CountPromosUpTo(EnginePrefs::GetInt(PrefsNames::GALLERY_LAST_POSITION));
        EnginePrefs::SetInt(PrefsNames::GALLERY_LAST_POSITION, SGC->ZeroItem()->ItemIndex() - promos);
    }
    Fading::BeginFade(Fading::Cover, 0.5f);
    // The wait of 1 second outlasts the fade of 0.5 seconds, so the scene is loaded behind a
    // covered screen.
    StartRoutine(
        RoutineHelper::WaitThenCallback(1.0f, [scene = sceneObject().GetScene().Name()] { Scenes::Load(scene); }));
}

void GalleryRenderController::AddCrossPromoinScroll() {
    const std::string text =
        RemoteConfig::GetString(PrefsNames::RS_CROSS_ICONS_POSITION, PrefsNames::DefaultCrossIconsPosition);
    // This value ends the method early and leaves the list of positions as it was.
    if (text == "!") return;

    positionsForCrossPromo = ParsePositions(text);
    // One position beyond the stock discards the whole list in favour of the default one. With 20
    // items, 20 still passes and 21 does not. The default positions are not checked again.
    if (std::ranges::any_of(positionsForCrossPromo, [this](int position) { return position > SGC->StockCount(); })) {
        positionsForCrossPromo = ParsePositions(PrefsNames::DefaultCrossIconsPosition);
    }
    positionsForCrossPromo.resize(std::min(positionsForCrossPromo.size(), MaxPromoSlots));
}

}  // namespace Tavo::Plimsy
