/*
 * Exercises the gallery from its composed records up to taps on the screen. The first tests work
 * mainly on the model: data assets or remote texts are changed, the model is updated and its
 * records are compared. The later ones open the gallery, move a carousel by tap or by Hunt, step
 * the host and read tiles, label, badges and saved counters. Changes to the data have to come
 * before the model is updated, and the index of a record is also its place in the ring of tiles.
 */
#include "app_flow/gallery/data/cross_promo_data.h"
#include "app_flow/gallery/gallery_fixture.h"
#include "app_flow/gallery/tiles/category_scroll_object.h"
#include "app_flow/gallery/tiles/tile_content.h"
#include "app_flow/keys/prefs_names.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "engine/ui/rich_text.h"
#include "interaction/controls/carousel/scroll_bounds_zone.h"
#include "services/prefs/local_prefs.h"
#include "support/remote_texts.h"

namespace Tavo::Plimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CategoryType;

// From the centre to the next tile.
constexpr float NextCharacter = 990;
constexpr float NextCategory = 520;

class Gallery : public GalleryFixture {
protected:
    // Copies a default badge to keep its other fields and changes just the type. Call it before
    // the model is updated or the gallery opened.
    void MakeToysComingSoon() {
        BadgeData badge = Data<BadgesDataHolder>("Character").defaultBadgesData.at(0);
        badge.badgeType = BadgeType::ComingSoon;
        Data<BadgesDataHolder>("Character").badgesDataByCategory.Set(Toys, {{badge}});
    }

    Ref<RichText> NameLabel() const { return gallery->GetComponentInChildren<RichText>(); }

    /// The characters that are active in a tile, from left to right.
    Texts ShownCharacters() const {
        std::map<float, std::string> byPlace;
        for (const auto& tile : gallery->GetComponentsInChildren<CharacterScrollObject>()) {
            if (const auto content = tile->GetComponentInChildren<AnimateCharacterObject>()) {
                // Drops what follows the id from the bracket on; a name without a bracket is kept
                // whole.
                byPlace[tile->RelativePos()] = content->Name().substr(0, content->Name().find('('));
            }
        }
        const auto ids = std::views::values(byPlace);
        return {ids.begin(), ids.end()};
    }
};

TEST_F(Gallery, ComposesOneSequenceWithItsMarks) {
    MakeToysComingSoon();
    auto& packs = Data<CategoriesAdditionalDataHolder>().dataByCategory;
    packs.Set(Fireworks, {AdditionalConditionData{true, {"owl"}}});
    // With the condition false the exception list changes nothing, so neither pet is new. For
    // Fireworks it is true, and the exception leaves only butterfly new.
    packs.Set(Pets, {AdditionalConditionData{false, {"cat"}}});
    const auto model = Get<GalleryModel>();
    model->Update();
    // The second update has to rebuild the sequence, not add to it.
    model->Update();

    Texts records;
    for (const auto& [index, record] : model->CharactersByIndex()) {
        records.push_back(fmt::format("{} {}{}{}", index, record->Id, record->IsNew ? " new" : "",
                                      record->IsComingSoon ? " soon" : ""));
        EXPECT_EQ(record->Badges.Contains(BadgeType::NewPack), record->IsNew);
    }
    EXPECT_THAT(records, ElementsAre("0 cat", "1 fish", "2 car soon", "3 rocket soon", "4 butterfly new", "5 owl"));
    EXPECT_EQ(model->GetCharacterIndexByType(Fireworks), 4);
    EXPECT_TRUE(model->GetCategoryByType(Fireworks)->IsNew);

    // The model's own successor counts a coming-soon tile, so fish leads to car. After the last
    // comes the first, and an unknown id gives the record at index 1.
    for (const auto& [id, next] : {std::pair{"fish", "car"}, {"owl", "cat"}, {"nobody", "fish"}}) {
        EXPECT_EQ(model->GetNextCharacterById(id)->Id, next) << id;
    }

    // One finished drawing is enough to take the mark from the pack.
    Get<IPopUpSystemManager>()->IncreaseDrawCount(Fireworks);
    model->Update();
    EXPECT_THAT(model->GetCharacterDtoByIndex(4)->Badges, IsEmpty());
}

TEST_F(Gallery, RefusesAnIdThatNoCharacterHas) {
    Data<CategoryCharactersDataHolder>().categoryCharacters.At(Pets).charactersKey.push_back("dragon");
    EXPECT_THROW(Get<GalleryModel>()->Update(), std::out_of_range);
}

TEST_F(Gallery, PromotionsTakeValidRemotePositionsAndTheNextCharactersLook) {
    const auto promo = Get<IDataManager>()->Get<CrossPromoEntity>();
    const auto remote = Testing::RemoteTexts::Register();
    remote->Set(AnalyticsKeys::CrossPromoPositions, "1,3");
    RemoteConfig::Initialize();
    // A list with one bad position is refused whole: the 4 in the first text is not taken either,
    // and 1 and 3 still stand below.
    for (const char* outOfRange : {"4,100", "-1"}) {
        remote->Set(AnalyticsKeys::CrossPromoPositions, outOfRange);
        promo->UpdateRemote();
    }
    for (const char* unreadable : {"", "2,x"}) {
        remote->Set(AnalyticsKeys::CrossPromoPositions, unreadable);
        EXPECT_THROW(promo->UpdateRemote(), FormatError) << unreadable;
    }

    const auto model = Get<GalleryModel>();
    model->Update();
    Get<ICrossPromoManager>()->LoadPromos();
    model->ComposeCrossPromoData();
    ASSERT_THAT(model->CrossPromosByIndex().Keys(), ElementsAre(1, 3));
    // The promotion at 1 goes by character 2, the car, and the one at 3 by character 4, the
    // butterfly.
    EXPECT_EQ(model->GetCrossPromoDtoByIndex(1)->CategoryType, Toys);
    EXPECT_EQ(model->GetCrossPromoDtoByIndex(3)->FrameColor, model->GetCharacterDtoByIndex(4)->FrameColor);
    EXPECT_THAT(model->GetCrossPromoDtoByIndex(3)->Badges.Keys(), ElementsAre(BadgeType::NewApp));

    const auto factory = Get<GalleryFactory>();
    factory->CreateModule();
    factory->Dispose();
    EXPECT_EQ(factory->CreateCharacterScrollObjects(), std::ssize(model->CharactersByIndex())) << "none has a picture";
}

TEST_F(Gallery, OnlyTheCentreTileIsPickedAndNeverOneThatIsComingSoon) {
    MakeToysComingSoon();
    OpenGallery();
    // The first tap picks cat, the second brings fish to the centre, the third picks it, the
    // fourth brings car, and the fifth does nothing because car is coming soon.
    for (const float offset : {0.0f, NextCharacter, 0.0f, NextCharacter, 0.0f}) Tap(gallery, "Characters", offset);
    EXPECT_EQ(CentreTile()->ObjectData()->Id, "car");
    EXPECT_THAT(state->results, ElementsAre("ToNew cat", "ToDraw fish"));
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelgameOpened"), 2);
}

TEST_F(Gallery, TheCarouselsFollowEachOtherWithoutBouncingBack) {
    OpenGallery();
    // The single badge goes while Fireworks is in the centre and returns with Toys.
    const auto badgesShown = [&] { return Scroll("Categories")->GetComponentsInChildren<ScrollBadge>().size(); };
    EXPECT_EQ(badgesShown(), 1u);

    Tap(gallery, "Characters", -NextCharacter);
    EXPECT_EQ(CentreTile()->ObjectData()->Id, "owl");
    EXPECT_EQ(NameLabel()->Text(), "Fireworks");
    EXPECT_EQ(badgesShown(), 0u);

    Tap(gallery, "Categories");
    Tap(gallery, "Categories", -NextCategory);
    EXPECT_EQ(CentreTile()->ObjectData()->Id, "car");
    EXPECT_EQ(NameLabel()->Text(), "Toys");
    EXPECT_EQ(NameLabel()->transform().WorldScale().x, 1);
    EXPECT_EQ(badgesShown(), 1u);
    // Both carousels have moved twice by now, yet one pagination is counted.
    EXPECT_EQ(LocalPrefs::GetInt("GalleryAnalyticsModelpaginations"), 1);
}

TEST_F(Gallery, NoTileIsLeftEmptyWhenSeveralWrapInOneStep) {
    OpenGallery();
    const auto views = [] {
        return std::pair(FindComponents<ScrollBadge>(true).size(), FindComponents<ScrollBackground>(true).size());
    };
    // The pools grow only until they hold what the five tiles can show at once.
    std::optional<std::pair<std::size_t, std::size_t>> viewsAtFirst;
    const Texts ring{"cat", "fish", "car", "rocket", "butterfly", "owl"};
    for (const int target : {3, 1, 4, 0, 2, 5, 3}) {
        // A duration of 0 makes the move in one step, so several tiles wrap together.
        Scroll("Characters")->Hunt(target, 0);
        host.StepSeconds(1.5);
        Texts expected;
        // Adding 6 keeps the remainder from going negative: target 0 and slot -2 give 4,
        // butterfly.
        for (int slot = -2; slot <= 2; ++slot) expected.push_back(ring[(target + slot + 6) % 6]);
        EXPECT_EQ(ShownCharacters(), expected);
        if (!viewsAtFirst) viewsAtFirst = views();
        EXPECT_EQ(views(), *viewsAtFirst) << "a refilled tile gives its badges and background back";
    }
}

TEST_F(Gallery, TheFewCategoriesWrapOutOfSightOfTheirTray) {
    OpenGallery();
    const Ref<HorizontalScroll> scroll = Scroll("Categories");
    const float edge = scroll->GetComponent<ScrollBoundsZone>()->MaxX();
    const auto tiles = scroll->GetComponentsInChildren<CategoryScrollObject>();
    std::vector<float> before;
    for (const auto& tile : tiles) before.push_back(tile->transform().LocalPosition().x);

    int wraps = 0;
    // As a tap beside the centre moves them, each way round.
    for (const int target : {1, 2, 0, 2, 1, 0}) {
        scroll->Hunt(target, 0.5f);
        for (int frame = 0; frame < 60; ++frame) {
            host.Step();
            for (size_t i = 0; i < tiles.size(); ++i) {
                const float x = tiles[i]->transform().LocalPosition().x;
                // A tile that moves farther than the tray's edge within one frame has wrapped;
                // before[i] then holds the place it left.
                if (std::abs(x - before[i]) > edge) {
                    ++wraps;
                    const float halfWidth = tiles[i]->ScaledExtends().x;
                    EXPECT_GE(std::abs(before[i]) - halfWidth, edge) << "leaves from inside the tray";
                    EXPECT_GE(std::abs(x) - halfWidth, edge) << "turns up inside the tray";
                }
                before[i] = x;
            }
        }
    }
    // Without this the test would also pass if no tile wrapped at all.
    EXPECT_GE(wraps, 6);
}

TEST_F(Gallery, TheCentreCharacterGreetsEveryFourSecondsUnlessPausedOrGone) {
    OpenGallery();
    const auto cat = CentreTile()->ControlObject()->GetComponent<ClipPlayer>();
    const auto greets = [&] {
        // Waits out a greeting that is already playing, so that the next one is what gets timed,
        // within 240 frames.
        EXPECT_TRUE(host.StepUntil([&] { return !cat->IsPlaying(); }));
        return host.StepUntil([&] { return cat->IsPlaying(); }, 4 * 60);
    };
    EXPECT_TRUE(greets());
    gallery->PauseGalleryAnimation();
    EXPECT_FALSE(greets());
    gallery->UnpauseGalleryAnimation();
    EXPECT_TRUE(greets());
    Scroll("Characters")->Hunt(1, 0.5f);
    EXPECT_FALSE(greets());
}

TEST_F(Gallery, ThePlateHoldsALongNameAndNeverShrinksBelowItsOwnWidth) {
    OpenGallery();
    const auto plate = gallery->GetComponentInChildren<ExtendableTextBackground>()->GetComponent<SpriteRenderer>();
    const float ownWidth = plate->Size().x;
    NameLabel()->SetText("Fuegos artificiales");
    host.Step();
    // The plate has to be wider than the text itself, which leaves a margin.
    EXPECT_GT(plate->Size().x, std::max(ownWidth, NameLabel()->PreferredWidth()));
    NameLabel()->SetText("i");
    host.Step();
    EXPECT_EQ(plate->Size().x, ownWidth);
}

TEST_F(Gallery, AVisitLeavesNothingBehindButThePlace) {
    const auto visit = [&] {
        OpenGallery();
        Tap(gallery, "Categories", NextCategory);
        const std::string id = CentreTile()->ObjectData()->Id;
        Get<GalleryFactory>()->Dispose();
        host.Step();
        return id;
    };
    const auto spritesBefore = FindComponents<SpriteRenderer>(true);
    EXPECT_EQ(visit(), "car");
    // The second visit opens at car, where the first ended, so one step further gives butterfly; a
    // forgotten place would give car again.
    EXPECT_EQ(visit(), "butterfly");
    EXPECT_EQ(FindComponents<SpriteRenderer>(true), spritesBefore);
    // The input outlives the gallery, so the module has to take its handlers with it.
    EXPECT_FALSE(input->OnClick.HasSubscribers());
}

}  // namespace
}  // namespace Tavo::Plimsy
