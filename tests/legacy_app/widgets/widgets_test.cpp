/*
 * Checks the legacy widgets that place, move or fade objects, and the base class for singletons of
 * a scene. The fixture adds a camera on which a world unit is a pixel, so expected positions can
 * be read as places on a 1280 x 720 screen. Most tests set the fields of a component straight
 * after adding it and then step the host, which lets the component act on them. The fade is
 * started by an event on the bus instead, as an animation would do it.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_event.h"
#include "engine/core/event_bus.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/search.h"
#include "legacy_app/utilities/singletons.h"
#include "legacy_app/widgets/anchor_widget.h"
#include "legacy_app/widgets/legacy_looker.h"
#include "legacy_app/widgets/vn_transparent_effect.h"
#include "services/services_host.h"
#include "support/pixels.h"

namespace Tavo::ToolKit::Legacy {
namespace {

class LegacyWidgets : public testing::Test {
protected:
    LegacyWidgets() { Testing::AddPixelCamera(); }

    /// A square of 100 pixels.
    template <class T>
    Ref<T> AddBox() {
        const auto box = CreatePrimitive(Primitive::Quad);
        box->transform().SetLocalScale(Vector3(100));
        return box->AddComponent<T>();
    }
    // Rounded to whole pixels, which allows the exact comparisons in the anchor test.
    static Vector2 PlaceOf(const Component& widget) { return glm::round(widget.transform().Position()); }

    Testing::ServicesHost host;
};

TEST_F(LegacyWidgets, AnchorsPlaceInsideTheScreenOrBesideAnotherWidget) {
    using enum AnchorWidget::AnchorType;
    // A box is 100 wide, so at an edge its centre lies 50 inside: TopRight gives 1280 - 50 and 720
    // - 50. The relative anchors are measured from the other box at (640, 360), and RelativeLeft
    // puts the widget on its right, at 740.
    const struct {
        AnchorWidget::AnchorType anchor;
        Vector2 place;
    } cases[] = {{None, {0, 0}},           {TopRight, {1230, 670}},    {BottomMidle, {640, 50}},
                 {LeftMidle, {50, 360}},   {RelativeLeft, {740, 360}}, {RelativeRight, {540, 360}},
                 {RelativeTop, {640, 460}}};
    for (const auto& [anchor, place] : cases) {
        const auto widget = AddBox<AnchorWidget>();
        const auto other = AddBox<AnchorWidget>();
        widget->anchor = anchor;
        other->anchor = Center;
        // Each widget names the other, so a circle of references must do no harm when one of them
        // has a fixed anchor.
        widget->relativeWidget = other->sceneObject();
        other->relativeWidget = widget->sceneObject();
        // The screen is 16:9, which has no entry here, so the offset of AspectOthers applies.
        widget->offset = {{VornAppAspectRatio::Aspect4by3, {7, 7, 0}}, {VornAppAspectRatio::AspectOthers, {1, 2, 0}}};
        other->applyScaleCoef = true;
        other->scaleCoef = {{VornAppAspectRatio::Aspect16by9, {1, 1, 2}}};
        // Several steps, to show that the factor is applied once: z goes from 100 to 200 and would
        // reach 400 if it were applied again.
        host.Step(3);
        EXPECT_EQ(PlaceOf(*widget), place + Vector2(1, 2)) << EnumName(anchor);
        EXPECT_EQ(other->transform().LocalScale().z, 200) << "scaled twice, or not at all";
    }
}

TEST_F(LegacyWidgets, TheLookerTellsWhatItLooksAt) {
    const auto looker =
        host.Spawn(R"({"position": [5, 0], "components": {"Legacy.Looker": {"UseMouseEmulator": false}}})")
            ->GetComponent<Looker>();
    host.Step();
    EXPECT_TRUE(looker->ShouldReturnToStartingPos);
    // A click gives the looker a target at x 500. It moves just one unit towards it, from 5 to 6,
    // and has dropped the target for its starting place 2.1 seconds after the click.
    host.user.Click({500, 0});
    host.StepSeconds(1);
    EXPECT_NEAR(looker->CurrentTargetPos().x, 500, 1);
    EXPECT_NEAR(looker->transform().Position().x, 6, 0.01);
    host.StepSeconds(1.1);
    EXPECT_EQ(looker->CurrentTargetPos(), Vector3(5, 0, 0));
}

TEST_F(LegacyWidgets, AFadeRunsInFrontOfTheCameraAndRefusesOtherRequests) {
    const auto effect = AddBox<VnTransparentEffect>();
    effect->autoZ = true;
    effect->targetInvertedEffect = CreatePrimitive(Primitive::Quad);
    const auto alphaOf = [](const Ref<SceneObject>& object) {
        return object->GetComponent<Renderer>()->SharedMaterial()->GetColor().a;
    };
    const auto send = [](const std::string& name, float alpha, int frames) {
        EventBus::Broadcast("AE_TransparentEffect", AnimationEvent{.text = name, .number = alpha, .integer = frames});
    };

    // The event carries the name of the effect it is meant for, so this one changes nothing.
    send("Another", 0.5f, 0);
    EXPECT_EQ(alphaOf(effect->targetEffect), 1);
    send(effect->Name(), 0, 60);
    host.Step(11);
    // Asks for full alpha at once, but a fade is running and refuses it. After 11 steps 12 of the
    // 60 parts are done, so the alpha is 1 - 12 / 60 = 0.8 and the inverted object has the
    // remaining 0.2.
    send(effect->Name(), 1, 0);
    EXPECT_NEAR(alphaOf(effect->targetEffect), 0.8, 0.001);
    EXPECT_NEAR(alphaOf(effect->targetInvertedEffect), 0.2, 0.001);
    EXPECT_EQ(effect->transform().Position().z, -99.5f);
    // Makes 61 steps in all, enough for the 60 frames of the fade. With its end the object also
    // returns from z -99.5 to 0.
    host.Step(50);
    EXPECT_EQ(alphaOf(effect->targetEffect), 0);
    EXPECT_EQ(effect->transform().Position().z, 0);
}

// Records whether Init was called, which is how the test tells the instance in use from a spare
// one.
struct Lonely : LegacySceneSingleton<Lonely> {
    void Init() override { isInited = true; }
    bool isInited = false;
};

TEST_F(LegacyWidgets, OnlyTheFirstSceneSingletonIsInitialised) {
    const auto first = Lonely::Instance();
    EXPECT_TRUE(host.Logged("No instance of Lonely, a temporary one is created."));
    const auto second = SceneObject::Create()->AddComponent<Lonely>();
    EXPECT_TRUE(first->isInited && !second->isInited);
    // With the first one gone, the waiting second one is returned and no further object is
    // created.
    DestroyImmediately(first);
    EXPECT_EQ(Lonely::Instance(), second);
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
