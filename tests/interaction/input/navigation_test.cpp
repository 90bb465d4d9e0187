/*
 * Checks that keys, pad and remote control move a menu's selection between buttons, that the
 * pointer can follow and press the selection, and that the button reactions and the clean-up of
 * TV-only parts work. The fixtures build one menu with four buttons, on a normal or a TV host.
 * Most tests press keys through Walk, which returns the selected name after each key, and some
 * also read the messages the buttons received.
 */
#include "engine/render/mesh_renderer.h"
#include "interaction/input/button_reactions.h"
#include "interaction/input/clean_tv_components.h"
#include "interaction/input/input_mt_menu.h"
#include "interaction/input/pointer_scene.h"

namespace Tavo::ToolKit {
namespace {

/// A menu of the buttons a, b and c in a row, and d above b.
class Navigation : public PointerScene {
protected:
    explicit Navigation(bool tv = false) : PointerScene(tv) {
        menu->FistItem = a->sceneObject();
        // Adding the menu between frames refreshed the pointer for the next frame, so the menu waits one more.
        host.Step(2);
    }

    Ref<InputMTButton> Button(std::string name, Vector2 center) {
        const auto object = Square(std::move(name), center, menu->transform());
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad({-50, -50}, {50, 50}));
        object->AddComponent<MeshRenderer>();
        return object->AddComponent<InputMTButton>();
    }

    /// The names selected after each key.
    std::string Walk(std::initializer_list<Key> keys) {
        // Every key gets three more frames before the selection is read. A menu without a
        // selection adds "-", so the string always has one entry per key.
        std::string names;
        for (const Key key : keys) {
            user.Press(key);
            host.Step(3);
            names += menu->Selected ? menu->Selected->Name() : "-";
        }
        return names;
    }

    // The menu has to be declared before the buttons: members are initialized in this order, and
    // Button uses the menu's transform as the parent.
    Ref<InputMTMenu> menu = SceneObject::Create("menu")->AddComponent<InputMTMenu>();
    Ref<InputMTButton> a = Button("a", {100, 100});
    Ref<InputMTButton> b = Button("b", {300, 100});
    Ref<InputMTButton> c = Button("c", {500, 100});
    Ref<InputMTButton> d = Button("d", {300, 400});
};

class TvNavigation : public Navigation {
protected:
    TvNavigation() : Navigation(true) {}
};

using enum Key;

TEST_F(Navigation, MovesToTheBestButtonWithinTheAngle) {
    // The first key only selects a, whatever its direction. The third Right finds nothing beyond
    // c. Up from c reaches d, which is 200 to the left but 300 higher; Left from d finds nothing,
    // since a lies more below it than beside it.
    EXPECT_EQ(Walk({Down, Right, Right, Right, Up, Left, PadDown}), "abccddb");
    menu->LoopX = true;
    EXPECT_EQ(Walk({Right, Right, Left}), "cac");

    // Explicit links win over positions: Left from c now goes to d, and Down from d goes to a
    // instead of b. With b not selectable, Right from a passes over it to c.
    c->TransitionLeft = d->sceneObject();
    d->VerticalConnections = {a->sceneObject()};
    b->Selectable = false;
    EXPECT_EQ(Walk({Left, Down, Right}), "dac");
}

TEST_F(Navigation, AHeldDirectionRepeatsAfterItsDelay) {
    menu->LoopX = menu->FirstImplicit = true;
    user.KeyDown(Right);
    // With FirstImplicit the first key does not stop at selecting a but moves on to b in the same
    // frame.
    EXPECT_EQ(MessagesAfterStep(), "a.NavigateRight b.Enter ");
    host.StepSeconds(0.33);
    EXPECT_EQ(Messages(), "");
    host.StepSeconds(0.05);
    EXPECT_EQ(Messages(), "b.NavigateRight b.Exit c.Enter ");
    host.StepSeconds(0.17);
    EXPECT_EQ(menu->Selected->Name(), "a");
    // A repeat time of 0 turns repeating off, so a whole second with the key held changes nothing.
    menu->RepeatTime = 0;
    host.StepSeconds(1);
    EXPECT_EQ(menu->Selected->Name(), "a");
}

TEST_F(Navigation, TheHighestMenuOwnsItsButtonsAndNothingMovesDuringADrag) {
    const auto popUp = SceneObject::Create("pop-up", menu->transform())->AddComponent<InputMTMenu>();
    b->transform().SetParent(popUp->transform());
    popUp->Priority = -1;
    popUp->FistItem = b->sceneObject();
    popUp->ResetSelection = ResetSelectionMode::AtStart;
    host.Step(2);
    // b now belongs to the pop-up, so the outer menu steps from a straight to c, even while the
    // pop-up has the lower priority.
    EXPECT_EQ(Walk({Right, Right}), "ac");
    popUp->Priority = 1;
    // Walk reports the outer menu, which stays at c because the pop-up now takes the keys.
    EXPECT_EQ(Walk({Left}), "c");
    EXPECT_EQ(popUp->Selected, popUp->FistItem);

    popUp->SetEnabled(false);
    user.FingerDown({100, 100});
    host.Step();
    // Discards the messages of the finger's own press, so the last check sees only what the key
    // causes.
    Messages();
    EXPECT_EQ(Walk({Right}), "a");
    EXPECT_EQ(Messages(), "");
}

TEST_F(TvNavigation, TheRemoteControlMovesAndPressesThePointer) {
    menu->EmulateMouse = true;
    user.Stick({0.7f, 0});
    EXPECT_EQ(MessagesAfterStep(), "") << "a TV wants the stick pushed all the way";
    Walk({Right});
    user.KeyDown(Enter);
    EXPECT_EQ(MessagesAfterStep(), "a.Enter a.Down ");
    EXPECT_LT(Distance(PointerProbe::position, Vector2(100, 100)), 0.01f);
    // The emulated press lasts a single frame: the release comes although Enter is still held.
    EXPECT_EQ(MessagesAfterStep(), "a.UpAsButton a.Up ");
    user.KeyUp(Enter);
    host.Step();

    b->ReactToSelection = true;
    Walk({Right});
    // With ReactToSelection, merely reaching b presses and releases it; no confirm key is
    // involved.
    EXPECT_EQ(Messages(), "a.NavigateRight a.Exit b.Enter b.Down b.UpAsButton b.Up ");

    // A button that cannot be selected can still be pressed through its ButtonName. It is moved
    // after the menu has seen it, to show that the pointer goes to its present place.
    d->Selectable = false;
    d->ButtonName = "Submit";
    d->transform().SetPosition({700, 300, 0});
    b->ReactToDefault = false;
    user.KeyDown(PadConfirm);
    host.Step();
    EXPECT_TRUE(PointerProbe::down);
    EXPECT_LT(Distance(PointerProbe::position, Vector2(700, 300)), 0.01f) << "where it is now";
}

TEST_F(Navigation, HighlightsGrowAndFadeAndTogglesFlip) {
    const auto renderer = a->GetComponent<Renderer>();
    renderer->SetSharedMaterial(Material::Default());
    a->transform().SetLocalScale(Vector3(2));
    const auto highlight = a->sceneObject().AddComponent<ButtonSelectReaction>();
    highlight->duration = 0.5f;
    highlight->scaleAmount = 0.5f;
    highlight->alphaAmount = 0.8f;
    Walk({Right});
    host.Step(10);
    EXPECT_NEAR(a->transform().LocalScale().x, 2.5f, 0.05f);
    EXPECT_NEAR(renderer->SharedMaterial()->GetColor().a, 0.4f, 0.04f);
    // The button was given the shared default material. The fade must leave that one alone, or
    // everything else drawn with it would fade too.
    EXPECT_EQ(Material::Default()->GetColor().a, 1);

    // Without a duration the scale is back at exactly 2 when the selection leaves. As the material
    // has no such property to fade, the renderer is switched off instead.
    highlight->duration = 0;
    highlight->alphaPropName = "_Absent";
    Walk({Right});
    EXPECT_EQ(a->transform().LocalScale().x, 2);
    EXPECT_FALSE(renderer->Enabled());

    const auto toggle =
        host.Spawn(R"({"position": [800, 400], "children": [{"name": "on"}, {"name": "off"}], "components": {
        "CircleCollider": {"radius": 20}, "ButtonToggleReaction": {"objOn": "@on", "objOff": "@off"}}})");
    // The state is checked before each tap: off at the start, on after one tap, off again after
    // the second.
    for (const bool on : {false, true, false}) {
        EXPECT_EQ(toggle->transform().Child(0).sceneObject().ActiveSelf(), on);
        EXPECT_EQ(toggle->transform().Child(1).sceneObject().ActiveSelf(), !on);
        user.Tap({800, 400});
    }
}

// The second child is inactive, so a clean-up or search that visits active objects only would miss
// its components.
constexpr const char* TvOnlyParts = R"({"components": {"CleanTVComponents": {}, "InputMTMenu": {}}, "children": [
    {"name": "OnIt"},
    {"active": false, "components": {"InputMTButton": {}, "ButtonSelectReaction": {}, "ButtonSelectReaction2": {}}}]})";

TEST_F(Navigation, IsCleanedAwayExceptForListHighlights) {
    const auto root = host.Spawn(TvOnlyParts);
    host.Step();
    EXPECT_FALSE(root->GetComponent<InputMTMenu>() || root->transform().Find("OnIt"));
    // With "OnIt" gone, the formerly second child is now child 0.
    EXPECT_EQ(root->transform().Child(0).sceneObject().Components().size(), 2u);
    EXPECT_TRUE(root->GetComponentInChildren<ButtonSelectReaction2>(true));
}

TEST_F(TvNavigation, IsNotCleanedAway) {
    const auto root = host.Spawn(TvOnlyParts);
    host.Step();
    EXPECT_TRUE(root->GetComponent<InputMTMenu>() && root->transform().Find("OnIt"));
}

}  // namespace
}  // namespace Tavo::ToolKit
