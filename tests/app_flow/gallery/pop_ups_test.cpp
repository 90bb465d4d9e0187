/*
 * Checks when a pop-up is due, which pack it promotes and what happens when it closes. Finished
 * drawings, shows and elapsed time feed the pop-up model, which names the active pack and says
 * whether a promotion may come; the manager turns that into a window or calls back without one.
 * Two new packs, Fireworks and then Toys, and small limits set in the fixture keep the sequences
 * short.
 */
#include "app_flow/gallery/gallery_fixture.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/popups/pop_up_window.h"
#include "engine/animation/animator.h"
#include "engine/scene/search.h"
#include "support/remote_texts.h"

namespace Tavo::Plimsy {
namespace {

using enum CategoryType;

class PopUps : public GalleryFixture {
protected:
    // The assets are changed before the model is first resolved, so it starts with these limits.
    PopUps() {
        auto& packs = Data<CategoriesAdditionalDataHolder>().dataByCategory;
        packs.Set(Toys, {AdditionalConditionData{.conditionIsTrue = true}});
        Data<PopUpSystemDataHolder>().promoPopUpConfig = {
            .CloseButton = false, .MaxShows = 2, .GameSettings = {3, 1}, .TimeSettings = {1, 2}};
    }

    Ref<PopUpBaseView> Show() {
        Get<IPopUpSystemManager>()->Show([this] { closed = true; });
        // Gives a window time to appear; the result is empty when none was opened.
        host.StepSeconds(0.5);
        return FindComponent<PopUpBaseView>();
    }

    void FinishDrawings(int count, CategoryType category) {
        for (int i = 0; i < count; ++i) Get<IPopUpSystemManager>()->IncreaseDrawCount(category);
    }

    bool closed = false;
};

TEST_F(PopUps, APackIsNewUntilItIsDrawnOrShownOftenEnough) {
    const auto model = Get<PopUpSystemModel>();
    EXPECT_FALSE(model->IsCategoryNew(Pets));
    model->UpdatePromoPopupAfterShow();
    EXPECT_TRUE(model->IsCategoryNew(Fireworks));
    model->UpdatePromoPopupAfterShow();
    EXPECT_FALSE(model->IsCategoryNew(Fireworks));
    EXPECT_EQ(model->ActiveCategory(), Toys);

    FinishDrawings(1, Toys);
    // Three drawings would make a promotion due, so only the lack of a new pack holds it back.
    FinishDrawings(3, Pets);
    EXPECT_EQ(model->ActiveCategory(), None);
    EXPECT_FALSE(model->CanShowPromoPopUp());

    // A freshly created model stands for the next run and still knows the shows and drawings, so
    // they are stored outside the object.
    const auto nextRun = services.Create<PopUpSystemModel>();
    EXPECT_FALSE(nextRun->IsCategoryNew(Fireworks));
    EXPECT_FALSE(nextRun->IsCategoryNew(Toys));
}

TEST_F(PopUps, APromotionWaitsForDrawingsOrForTime) {
    const auto model = Get<PopUpSystemModel>();
    const auto takeDuePromotion = [&] {
        const bool due = model->CanShowPromoPopUp();
        if (due) model->UpdatePromoPopupAfterShow();
        return due;
    };
    FinishDrawings(2, Pets);
    EXPECT_FALSE(takeDuePromotion());
    FinishDrawings(1, Pets);
    EXPECT_TRUE(takeDuePromotion());
    EXPECT_FALSE(takeDuePromotion());
    FinishDrawings(1, Pets);
    EXPECT_TRUE(takeDuePromotion());

    host.StepSeconds(61);
    EXPECT_TRUE(takeDuePromotion());
    host.StepSeconds(61);
    // Fireworks has had its two shows and Toys only one, so a pack is left; the refusal comes from
    // the timing.
    EXPECT_FALSE(takeDuePromotion());
}

TEST_F(PopUps, TheIntroComesOnceAndAPromotionLeadsToItsPack) {
    OpenGallery();
    Get<IPopUpSystemManager>()->SetGalleryModuleController(gallery);
    const auto intro = Show();
    EXPECT_TRUE(host.StepUntil([&] { return intro->GetComponentInChildren<Animator>()->Current().name == "Wiggle"; }));
    EXPECT_FALSE(closed);
    Tap(intro, "Panel/Close");
    // Reads the flag and resets it for the next window.
    EXPECT_TRUE(std::exchange(closed, false));

    EXPECT_FALSE(Show());
    EXPECT_TRUE(std::exchange(closed, false));

    FinishDrawings(3, Pets);
    const auto promotion = Show();
    EXPECT_FALSE(promotion->transform().Find("Panel/Close")->sceneObject().ActiveSelf());
    EXPECT_EQ(promotion->transform().Find("Panel/Burst")->ChildCount(), 1) << "its first firework";
    Tap(promotion, "Panel/Go");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(promotion);
    EXPECT_EQ(CentreTile()->ObjectData()->CategoryType, Fireworks);
}

TEST_F(PopUps, APackWithoutATemplateIsReported) {
    // With the intro off and Fireworks drawn once, the due promotion turns to Toys, which has no
    // window to show.
    Data<PopUpSystemDataHolder>().enableIntroPopUp = false;
    FinishDrawings(1, Fireworks);
    FinishDrawings(3, Pets);
    host.ExpectError("IsIntroPopUp = False ActiveCategory = Toys");
    EXPECT_FALSE(Show());
}

TEST_F(PopUps, RemoteSettingsCountOnlyWithTheirInnerRecord) {
    const auto entity = Get<IDataManager>()->Get<PopUpSystemEntity>();
    const auto remote = Testing::RemoteTexts::Register();
    // An unreadable positions text makes the cross promo entity throw, so a valid one is in place
    // before Initialize.
    remote->Set(AnalyticsKeys::CrossPromoPositions, "1");
    remote->Set(PopUpSystemEntity::IntroPopUpKey(), R"({"closeButton": false})");
    remote->Set(PopUpSystemEntity::PromoPopUpKey(), R"({"MaxShows": 9})");
    RemoteConfig::Initialize();
    EXPECT_FALSE(entity->IntroPopUpConfig.closeButton);
    EXPECT_EQ(entity->PromoPopUpConfig.MaxShows, 2);

    remote->Set(PopUpSystemEntity::PromoPopUpKey(), R"({"PromoPopUpSettings": {"MaxShows": 9}})");
    entity->UpdateRemote();
    EXPECT_EQ(entity->PromoPopUpConfig.MaxShows, 9);
}

}  // namespace
}  // namespace Tavo::Plimsy
