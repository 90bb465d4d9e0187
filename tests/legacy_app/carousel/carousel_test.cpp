/*
 * Tests the legacy gallery row, a ring of slots that scrolls under taps, flings and hunts. The
 * fixture builds a row over numbered objects and installs itself as the gallery's owner, so that
 * an opened character ends up in a list instead of starting an animation. The usual path is Build,
 * then a gesture or a Hunt, then Settle, which waits for rest, checks the whole ring and answers
 * the centre index. Expected indices follow from the pitch of 200 and wrap at the stock's size.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/platform/engine_prefs.h"
#include "engine/platform/screen.h"
#include "legacy_app/carousel/corvin_gallery_controller.h"
#include "legacy_app/common/legacy_app.h"
#include "legacy_app/gallery/lidor_gallery_controller.h"
#include "legacy_app/gallery/lidor_gallery_item.h"
#include "legacy_app/overlay/fading.h"
#include "services/services_host.h"

namespace Tavo::Plimsy {
namespace {

/// A gallery of numbered objects, on a screen whose pixels are its units.
class LegacyCarousel : public testing::Test, public Tracked, public IGalleryOwner {
protected:
    // Must equal distanceBetweenItems in Build, since Settle turns positions into places with it.
    static constexpr float Pitch = 200;
    static constexpr Vector2 Centre{640, 360};

    // The order matters: the stored position and the slot template are in place before the row is
    // spawned, and the stock and the owner are set before the first step.
    void Build(int stockCount, int stored = 0) {
        EnginePrefs::SetInt("GalleryLastPosition", stored);
        host.WriteContent("Slot.template.json", R"({"components": {"LidorGalleryItem": {"_extends": [60, 60]}}})");
        // Half a height of 360 units on a screen 720 pixels high makes one unit one pixel.
        host.Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "components": {"Camera": {"size": 360}}})");
        row = host.Spawn(R"({"components": {"CorvinBounds": {"minX": -560, "maxX": 560, "minY": -200, "maxY": 200},
                  "LidorGalleryController": {"item": "Slot", "distanceBetweenItems": 200, "minDistanceForMove": 10}}})")
                  ->GetComponent<LidorGalleryController>();
        for (int index = 0; index < stockCount; ++index) {
            row->stockList.push_back(
                host.Spawn(fmt::format(R"({{"name": "{}", "components": {{"LidorItemController": {{}}}}}})", index)));
        }
        Current = this;
        host.Step(2);
    }

    /// The index in the centre, once the row rests there exactly and every slot holds its own object.
    int Settle() {
        EXPECT_TRUE(host.StepUntil([&] { return !row->IsMoving(); }));
        EXPECT_NEAR(row->ZeroItem()->getX(), 0, 0.01f);
        const int count = row->StockCount();
        for (const auto& slot : row->ItemList()) {
            // On the arc a neighbour sits at 199.9867 rather than 200, so the quotient is rounded.
            const int place = RoundToInt(slot->getX() / Pitch);
            // Adding the count keeps slots on the left from going negative: with 5 objects and 0
            // in the centre, place -2 holds (0 - 2 + 5) % 5 = 3.
            EXPECT_EQ(slot->ItemIndex(), (row->ZeroItem()->ItemIndex() + place + count) % count);
            EXPECT_TRUE(slot->Item()->transform().Parent() == slot->transform().GetComponent<Transform>());
        }
        return row->ZeroItem()->ItemIndex();
    }

    void StartAnimOnClickedCharacter(const Ref<SceneObject>& character) override {
        opened.push_back(character->Name());
    }
    void BlockTouches() override {}

    Testing::ServicesHost host;
    Ref<LidorGalleryController> row;
    std::vector<std::string> opened;
};

TEST_F(LegacyCarousel, BuildsNoMoreSlotsThanStockRoundTheStoredPosition) {
    Build(5, 8);
    EXPECT_EQ(row->ExtremeLeftIndex(), -2);
    EXPECT_EQ(row->ExtremeRightIndex(), 2);
    // The stored 8 is beyond the stock of 5 and wraps to 3.
    EXPECT_EQ(Settle(), 3);
}

TEST_F(LegacyCarousel, AnEmptyStockTakesTouchesQuietly) {
    Build(0);
    host.user.Swipe(Centre, {100, 360});
    row->Hunt(1, 0.1f);
    host.Step(20);
    EXPECT_FALSE(row->IsMoving());
}

TEST_F(LegacyCarousel, TapsStepOrOpenWithFingerAndMouse) {
    Build(10);
    // This is 260 to the right of the centre, on the neighbouring slot, so the row moves on by
    // one. The click at 400 is on the left neighbour and moves it back.
    host.user.Tap({900, 360});
    EXPECT_EQ(Settle(), 1);
    host.user.Click({400, 360});
    EXPECT_EQ(Settle(), 0);
    host.user.Click({400, 700});
    EXPECT_EQ(Settle(), 0) << "outside the bounds";

    host.user.Click({400, 360});
    host.Step(25);
    host.user.Click(Centre);
    EXPECT_EQ(Settle(), 9);
    EXPECT_TRUE(opened.empty()) << "a tap on a gliding row only centres it";

    // The first click falls into a running fade and the second on a locked row; neither may open
    // anything. The final list holds a single 9, so neither was kept for later either.
    Fading::BeginFade(Fading::Uncover, 0.2f);
    host.user.Click(Centre);
    host.StepSeconds(0.3);
    row->SetLockScroll(true);
    host.user.Click(Centre);
    EXPECT_TRUE(opened.empty());

    row->SetLockScroll(false);
    host.user.Click(Centre);
    EXPECT_EQ(opened, std::vector<std::string>{"9"});
}

TEST_F(LegacyCarousel, AHarderFlingGoesFurtherAndTheRingStaysWhole) {
    Build(20);
    host.user.Swipe({700, 360}, {560, 360}, 40);
    EXPECT_EQ(Settle(), 1);
    host.user.Drag({1150, 360}, {150, 360}, 4);
    // From 1, the finger's 1000 pixels cover five slots and reach 6. At least two more must come
    // from the fling.
    EXPECT_GE(Settle(), 8) << "the finger itself covered five slots";
}

TEST_F(LegacyCarousel, AFlingIsMeasuredByTheShapeOfTheScreenTheRowWasBuiltFor) {
    Build(20);
    const Vector2 from{-240, 0}, to{-320, 0};
    host.user.Swipe(Centre + from, Centre + to);
    const int gone = Settle();
    ASSERT_EQ(gone, 0) << "the gesture must start both flings from the same place";

    // The same 80 pixels are now a ninth of the screen's width instead of a sixteenth, which must
    // not carry the row further.
    Screen::Configure({.size = {720, 720}});
    const Vector2 centre = Screen::Size() / 2.0f;
    host.user.Swipe(centre + from, centre + to);
    EXPECT_EQ(Settle(), gone);
}

TEST_F(LegacyCarousel, HuntsTheShortWayEvenWithinOneFrame) {
    Build(10, 1);
    const auto start = row->ZeroItem();
    row->Hunt(9, 0.5f);
    EXPECT_EQ(Settle(), 9);
    // From 1 to 9 the short way is two slots back through 0, not eight forward. The old centre
    // slot ends two pitches to the right, at 10000 * sin(0.04) = 399.89 instead of 400.
    EXPECT_NEAR(start->getX(), 10000 * std::sin(2 * Pitch / 10000), 0.001f) << "on the arc, not along the row";

    row->Hunt(4, 0.001f, /*playOnHunt=*/true);
    EXPECT_EQ(Settle(), 4);
    host.StepSeconds(0.2);
    EXPECT_EQ(opened, std::vector<std::string>{"4"});
}

TEST_F(LegacyCarousel, SlotsLieOnAnArcAndGrowInTheCentre) {
    Build(3);
    EXPECT_EQ(row->ZeroItem()->transform().LocalScale(), Vector3(1.2f, 1.2f, 1));
    const Transform& right = row->ItemList().back()->transform();
    // One pitch on a circle of radius 10000 is 0.02 radians, or 1.146 degrees: 199.99 across and 2
    // down. The push outwards adds 12 to both.
    EXPECT_NEAR(right.LocalPosition().x, 199.99f + 12, 0.01f);
    EXPECT_NEAR(right.LocalPosition().y, -2 - 12, 0.01f);
    EXPECT_NEAR(right.LocalEulerAngles().z, 360 - 1.146f, 0.01f);
    EXPECT_NEAR(row->ItemList().back()->getX(), 199.9867f, 0.001f) << "without the push outwards";
}

TEST_F(LegacyCarousel, APaginationButtonHuntsToItsPackAndLetsGoOfTheOthersAtOnce) {
    Build(10);
    const auto button = [&](int pack, int first, float x) {
        return host
            .Spawn(fmt::format(R"({{"name": "PAGINATION {0}", "position": [{2}, 300, 0], "components": {{
                   "CircleCollider": {{"radius": 40}}, "MyWobbleReaction": {{}},
                   "ButtonItemData": {{"PuckIndex": {0}, "indexOfObjectInListForPagination": {1}}}}}}})",
                               pack, first, x))
            ->GetComponent<MyWobbleReaction>();
    };
    row->PaginationsButtons = {button(0, 0, -100), button(1, 6, 100)};
    // Objects 6 to 9 make up the second pack, matching the first index of 6 given to its button.
    for (int index = 6; index < 10; ++index) row->stockList[index]->GetComponent<LidorItemController>()->packIndex = 1;
    host.Step();
    ASSERT_TRUE(row->PaginationsButtons[0]->selected);

    // The button lies 300 above the centre, outside the row's bounds of 200, so the touch is not a
    // drag of the row. The checks that follow run while the finger is still down: the hunt must
    // not wait for its release.
    host.user.FingerDown(Centre + Vector2(100, 300));
    host.Step();
    EXPECT_TRUE(row->IsHunting());
    EXPECT_EQ(row->IndexOfButton(), 1);
    EXPECT_FALSE(row->PaginationsButtons[0]->selected);
    host.user.FingerUp();
    EXPECT_EQ(Settle(), 6);
    host.Step();
    EXPECT_TRUE(row->PaginationsButtons[1]->selected);
    EXPECT_FALSE(row->PaginationsButtons[0]->selected);
}

}  // namespace
}  // namespace Tavo::Plimsy
