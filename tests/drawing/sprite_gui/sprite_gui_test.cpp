/*
 * Checks the widget layout, the pointer and the reactions of the sprite GUI in a window of 1000 x
 * 500 pixels. The fixture spawns a main camera and a controller, and the tests hang widgets below
 * its root. Layout and pointer are brought up to date when the host steps, so each test changes
 * something, steps, and then reads the result.
 */
#include <gmock/gmock.h>

#include "drawing/sprite_gui/sprite_gui_cam_fitter.h"
#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "drawing/sprite_gui/widget_reactions.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using Widget = SpriteGUIWidget;

class SpriteGui : public testing::Test {
protected:
    Widget& Add(Widget& parent, Vector2 size, const char* name = "Widget") {
        Widget& widget = *SceneObject::Create(name, parent.transform())->AddComponent<Widget>();
        widget.SetBounds(Bounds::FromCenterSize(Vector3(0), {size, 0}));
        widget.CollisionMode = Widget::CollisionModes::Geometry;
        return widget;
    }

    // Declared first because the two initializers below spawn through it.
    Testing::TestHost host{{.width = 1000, .height = 500}};
    Ref<Camera> camera = host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})")->GetComponent<Camera>();
    SpriteGUIController& gui =
        *host.Spawn(R"({"layer": 5, "components": {"SpriteGUIController": {}}})")->GetComponent<SpriteGUIController>();
};

TEST_F(SpriteGui, SizesAndAlignsAWidgetAgainWhenARuleChanges) {
    Widget& widget = Add(gui.RootWidget(), {20, 10});
    host.Step();
    // The widget has been laid out once by now, so the checks prove that changed rules are applied
    // again.
    widget.NormalizationUnitX = Widget::CoordinateUnits::Parent;
    widget.NormalizationFit = Widget::FitRules::Width;
    widget.NormalizationScale = Vector2(0.5f);
    widget.AlignmentX = Widget::Alignments::End;
    widget.AlignmentUnitsX = Widget::CoordinateUnits::Pixel;
    widget.AlignmentOffset.x = -10;
    widget.UseOriginX = true;
    widget.Origin.x = 1;
    host.Step();
    // Half of the parent's 1000 pixels is 500, and the fit by width keeps the ratio of 20 to 10,
    // hence 250.
    EXPECT_EQ(Vector2(widget.GetScaledBounds().Size()), Vector2(500, 250));
    // The parent's right edge is at 500. Less the offset of 10 and half the widget's width, 250,
    // that leaves 240.
    EXPECT_EQ(widget.transform().LocalPosition().x, 240);
    EXPECT_EQ(widget.sceneObject().Layer(), 5);
}

TEST_F(SpriteGui, SpreadsChildrenInTheOrderOfTheirNames) {
    using enum Widget::DistributeModes;
    const struct {
        Widget::DistributeModes mode;
        // The row runs from -50 to 50 and the widgets, 10, 20 and 30 wide, leave 40 free. Spread
        // puts 10 before, between and after them, so the first is centred at -50 + 10 + 5 = -35;
        // Distribute puts 20 into each of the two inner gaps.
        Vector3 centres;
    } cases[] = {{Start, {-45, -30, -5}}, {End, {-5, 10, 35}}, {Spread, {-35, -10, 25}}, {Distribute, {-45, -10, 35}}};
    Widget& row = Add(gui.RootWidget(), {100, 10});
    // Created out of order, and with a capital B, to show that sorting goes by name and ignores
    // case.
    const Widget &c = Add(row, {30, 1}, "c"), &a = Add(row, {10, 1}, "a"), &b = Add(row, {20, 1}, "B");
    row.DistributeAxis = Widget::DistributeAxes::X;
    for (const auto& [mode, centres] : cases) {
        row.DistributeMode = mode;
        host.Step();
        EXPECT_EQ(Vector3(a.transform().Position().x, b.transform().Position().x, c.transform().Position().x), centres);
    }
}

TEST_F(SpriteGui, ThePointerFindsTheNearestOpaqueWidgetUnlessAHitIsEmulated) {
    Widget &back = Add(gui.RootWidget(), {100, 100}), &front = Add(gui.RootWidget(), {100, 100});
    host.Step();
    host.user.MouseMove({510, 260});
    host.Step();
    EXPECT_EQ(gui.WidgetUnderMouse(), &front);

    front.CollisionMode = Widget::CollisionModes::Transparency;
    // In Transparency mode a hit depends on the texture, and the pointer passes through this newly
    // made one to the widget behind.
    front.sceneObject().AddComponent<MeshRenderer>()->OwnMaterial()->SetMainTexture(New<Texture2D>(2, 2));
    host.Step();
    EXPECT_EQ(gui.WidgetUnderMouse(), &back);
    EXPECT_EQ(gui.PrevWidgetUnderMouse(), &front);

    // The emulated hit lasts for one step and overrides the transparency; after that the real
    // pointer counts again.
    gui.EmulateMouseCollision(front, 1);
    host.Step();
    EXPECT_EQ(gui.WidgetUnderMouse(), &front);
    host.Step();
    EXPECT_EQ(gui.WidgetUnderMouse(), &back);
}

TEST_F(SpriteGui, APressWobblesAndSwirlsAndAWobbleRestsBeforeTheNext) {
    Widget& widget = Add(gui.RootWidget(), {100, 100});
    const auto wobble = widget.sceneObject().AddComponent<WidgetWobbleReaction>();
    widget.sceneObject().AddComponent<WidgetSwirlReaction>();
    // Lifts the pointer, waits, then presses the widget's centre and tells whether that press set
    // off a wobble. The extra step lets the press arrive before the question is asked.
    const auto press = [&](double afterSeconds) {
        host.user.MouseUp();
        host.StepSeconds(afterSeconds);
        host.user.MouseDown({500, 250});
        host.Step();
        return wobble->ReactionStarted();
    };
    EXPECT_TRUE(press(1));
    EXPECT_EQ(widget.NormalizationScale, Vector2(1.125f, 0.875f));
    // One frame of a swirl at 2000 degrees a second.
    EXPECT_NEAR(widget.transform().EulerAngles().z, 2000.0f / 60, 0.1f);
    // The wobble of the first press is still under way after 0.15 seconds, so this press starts
    // none; after another 0.15 it has come to rest.
    EXPECT_FALSE(press(0.15));
    EXPECT_TRUE(press(0.15));
    host.StepSeconds(1);
    EXPECT_EQ(widget.NormalizationScale, Vector2(1));
}

TEST_F(SpriteGui, TheFitterShowsItsTargetBelowAPanel) {
    Widget& panel = Add(gui.RootWidget(), {1000, 250});
    // Moved up by 125, the panel covers the upper half of the screen, which leaves 1000 x 250
    // pixels for the target.
    panel.transform().SetLocalPosition({0, 125, 0});
    const auto fitter = camera->sceneObject().AddComponent<SpriteGUICamFitter>();
    fitter->AnchorUp = panel;
    fitter->GUI_Camera = gui.GetComponentInChildren<Camera>();
    fitter->TargetRect = {0, 0, 40, 10};
    host.Step();
    fitter->FitCam();
    // The target of 40 x 10 units fills the free half at 25 pixels a unit, so the full 500 pixels
    // show 20 units, twice the orthographic size. Its centre, (20, 5), sits a quarter of the
    // screen, 5 units, below the camera, which is therefore at y = 10.
    EXPECT_NEAR(camera->OrthographicSize(), 10, 0.01f);
    EXPECT_NEAR(glm::distance(Vector2(camera->transform().Position()), Vector2(20, 10)), 0, 0.01f);
}

}  // namespace
}  // namespace Tavo::ToolKit
