/*
 * Covers small helpers: a control that makes room for the screen's safe area, an animator
 * behaviour, an object pool and some extensions. The safe area tests pick a screen size that
 * brings insets, spawn the control with the settings under test and compare the layout after one
 * frame with sums done by hand. The pool test has its listener keep a diary, so the order of the
 * calls can be checked as one string.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "interaction/helpers/object_pool.h"
#include "interaction/helpers/ui_extensions.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using Testing::TestHost;

// Gives the control a padding of 1 and a preferred size of 10, which the expected values build on.
// The settings are pasted in as the inside of a JSON object.
Ref<SceneObject> SpawnControl(TestHost& host, const std::string& settings) {
    const auto object = host.Spawn(R"({"components": {"RectTransform": {}, "RowLayout": {"padding": 1},
        "LayoutElement": {"preferredSize": 10}, "SafeAreaControl": {"transformSettings": {)" +
                                   settings + "}}}}");
    host.Step();
    return object;
}

// A screen this wide has insets of 5% at both sides, and one this tall at the top and the bottom.
TEST(SafeAreaControl, GivesWayAtTheSides) {
    TestHost host({.width = 892, .height = 400});
    const auto moved = SpawnControl(host, R"("Left": 1, "Right": 2, "HideObject": true)");
    // The inset is 5% of 892, or 44.6. Once from the left and twice from the right makes 44.6 -
    // 89.2 = -44.6.
    EXPECT_NEAR(moved->transform().Position().x, -44.6f, 1e-3);
    // HideObject has no effect on a screen with insets.
    EXPECT_TRUE(moved->ActiveSelf());
    const auto padded = SpawnControl(host, R"("TransformType": "LayoutGroupPadding", "Left": 1, "Top": 1)");
    // The left padding comes out as the whole number 45, and the top keeps its 1 because this
    // screen has no inset there.
    EXPECT_EQ(padded->GetComponent<LayoutGroup>()->padding, (Insets{45, 1, 1, 1}));
}

TEST(SafeAreaControl, GivesWayAboveAndBelow) {
    TestHost host({.width = 500, .height = 1000});
    const auto stretched =
        SpawnControl(host, R"("TransformType": "Offset", "Direction": "Bottom", "Bottom": 1, "Top": 0.5)");
    // The inset is 50, and the rectangle runs from -50 to 50 at first. The bottom goes down by 50
    // to -100, and the top by half as much, to 25.
    EXPECT_NEAR(stretched->GetComponent<RectTransform>()->OffsetMin().y, -100, 1e-3);
    EXPECT_NEAR(stretched->GetComponent<RectTransform>()->OffsetMax().y, 25, 1e-3);
    const auto grown = SpawnControl(host, R"("TransformType": "Layout", "Height": 2)");
    // 10 + 2 * 50 = 110.
    EXPECT_NEAR(grown->GetComponent<LayoutElement>()->preferredSize.y, 110, 1e-3);
}

TEST(SafeAreaControl, HidesWithoutInsets) {
    TestHost host;
    EXPECT_FALSE(SpawnControl(host, R"("HideObject": true)")->ActiveSelf());
}

TEST(DisableWhenFinish, HidesTheObjectAfterEachPlayOfItsState) {
    TestHost host;
    const auto object = host.Spawn(R"({"components": {"Animator": {"graph": {"type": "AnimatorGraph", "states": [
        {"name": "Shown", "transitions": [{"to": "Done"}], "behaviours": [{"type": "DisableWhenFinish"}]},
        {"name": "Done"}]}}}})");
    // The second round shows that activating the object again plays the state from its beginning.
    // The state ends between 0.9 and 1.1 seconds.
    for (int play = 0; play < 2; ++play) {
        object->SetActive(true);
        host.StepSeconds(0.9f);
        EXPECT_TRUE(object->ActiveSelf());
        host.StepSeconds(0.2f);
        EXPECT_FALSE(object->ActiveSelf());
    }
}

class Card : public Component, public IPoolingSceneObject {
public:
    Transform& GetTransform() override { return transform(); }
};

struct CardMaker : IPoolListener<Card> {
    // Names the cards by the order of their making, so the diary tells which one was handled.
    Ref<Card> OnCreate() override { return SceneObject::Create(std::to_string(++made))->AddComponent<Card>(); }
    void OnGet(const Ref<Card>& card) override { diary += " get" + card->Name(); }
    void OnRelease(const Ref<Card>& card) override { diary += " release" + card->Name(); }
    void OnDispose(const Ref<Card>& card) override { diary += " dispose" + card->Name(); }

    int made = 0;
    std::string diary;
};

TEST(SceneObjectPool, ParksReleasedObjectsAndReusesTheNewest) {
    TestHost host;
    const Ref<Transform> table = SceneObject::Create()->transform();
    CardMaker maker;
    SceneObjectPool<Card> pool(maker, nullptr, table);
    // A braced list is evaluated from left to right, so these are cards 1, 2 and 3.
    const std::array cards{pool.Get(), pool.Get(), pool.Get()};
    for (const auto& card : cards) pool.Release(card);
    EXPECT_EQ(cards[0]->transform().Parent()->Name(), "Card:PoolContainer");
    EXPECT_FALSE(cards[0]->sceneObject().ActiveSelf());

    // Card 3 was released last, so it comes back first and moves from the pool's container to the
    // table.
    EXPECT_EQ(pool.Get()->transform().Parent(), table);
    EXPECT_TRUE(cards[2]->sceneObject().ActiveInHierarchy());
    pool.Dispose();
    // The pool still works after its disposal, but has nothing parked and must make a fourth card.
    EXPECT_EQ(pool.Get()->Name(), "4");
    // OnGet is told of reused cards only, as the new ones left no "get". Card 3 was in use at the
    // disposal and is not disposed of; the parked ones go newest first.
    EXPECT_EQ(maker.diary, " release1 release2 release3 get3 dispose2 dispose1");
}

TEST(UiExtensions, WorldBoundsAreCentredOnThePivot) {
    TestHost host;
    const auto object = host.Spawn(
        R"({"position": [5, 6], "scale": 2, "components": {"RectTransform": {"pivot": 0, "sizeDelta": [10, 20]}}})");
    // With a pivot of 0, the point (5, 6) is the rectangle's corner, and the bounds still take it
    // as their centre.
    EXPECT_EQ(RectTransformExtension::GetWorldBounds(*object->GetComponent<RectTransform>()),
              (Bounds{{5, 6, 0}, {10, 20, 0}}));
}

TEST(UiExtensions, LowersOnlyTheFirstCharacter) {
    // The letter takes two bytes in UTF-8, so changing the first byte alone would not do.
    EXPECT_EQ(StringExtensions::FirstCharToLowerCase("ЁЖ"), "ёЖ");
    EXPECT_EQ(StringExtensions::FirstCharToLowerCase(""), "");
}

}  // namespace
}  // namespace Tavo::ToolKit
