/*
 * Runs scripts of immediate-mode GUI calls and checks clicks, drawing order, windows and laid-out
 * controls. AddGui attaches a script to a new object, and the engine calls it several times per
 * frame, so the controls are declared anew in each pass and return their state to the locals of
 * the test. Input goes in through host.user, usually with positions converted by OnScreen.
 */
#include "engine/ui/gui/gui.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/text_editor.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using namespace Testing;

constexpr int Side = 400;

/// Runs a function in every GUI pass.
class GuiScript : public Component {
public:
    Action script;

private:
    // Calls the script unchecked, so it has to be set before the first pass; AddGui does so at
    // once.
    void EachGuiPass() override { script(); }
};

void AddGui(Action script) { SceneObject::Create()->AddComponent<GuiScript>()->script = std::move(script); }

// GUI rectangles count y from the top and the pointer from the bottom, so (100, 50) becomes (100,
// 350).
Vector2 OnScreen(float x, float y) { return {x, Side - y}; }

TEST(Gui, OnlyInteractiveComponentsGetPassesForThePointer) {
    TestHost host({.width = Side, .height = Side});
    int plainPasses = 0;
    int clicks = 0;
    AddGui([&] { ++plainPasses; });
    AddGui([&] {
        // Doubled, the button covers x 20 to 120 and y 20 to 60, so (100, 50) hits it. At scale 1
        // it would end at (60, 30) and be missed.
        Gui::Settings().scale = 2;
        clicks += Gui::Button({10, 10, 50, 20}, "Go");
    });
    host.Step();
    host.user.Click(OnScreen(100, 50));
    host.user.Tap(OnScreen(100, 50));
    EXPECT_EQ(plainPasses, 2 * 5);
    // Pressed on the button but released outside, so it adds no click.
    host.user.Drag(OnScreen(100, 50), OnScreen(300, 50));
    EXPECT_EQ(clicks, 2);
}

TEST(Gui, LowerDepthIsDrawnOnTopFromTheTopLeft) {
    TestHost host({.graphics = true, .width = Side, .height = Side});
    AddGui([] {
        // Depth -1 lies above the other script, which sets none. Half red over white gives (1,
        // 0.5, 0.5), and the tint must not carry over to the other script.
        Gui::Settings() = {.color = {1, 0, 0, 0.5f}, .depth = -1};
        Gui::DrawTexture({0, 0, 50, 50}, Texture2D::White());
    });
    AddGui([] { Gui::DrawTexture({0, 0, 100, 100}, Texture2D::White()); });
    host.Step();
    EXPECT_TRUE(LooksLike(ScreenPixel(25, Side - 25), {1, 0.5f, 0.5f}));
    EXPECT_TRUE(LooksLike(ScreenPixel(75, Side - 75), Colors::White));
    EXPECT_TRUE(LooksLike(ScreenPixel(25, 25), Colors::Black));
}

TEST(Gui, APressGoesToTheForemostWindowAndRaisesIt) {
    TestHost host({.width = Side, .height = Side});
    std::string clicked;
    bool modal = false;
    AddGui([&] {
        const auto body = [&](int id) {
            if (Gui::Layout::Button("", Gui::Skin().button, {.fillHeight = true})) clicked += std::to_string(id);
        };
        Gui::Window(1, {0, 0, 200, 200}, "One", body, modal);
        Gui::Window(2, {100, 0, 200, 200}, "Two", body);
    });
    host.Step();
    // Window 1 spans x 0 to 200 and window 2 spans 100 to 300. At 150 window 2 is in front; 50
    // raises window 1, which then takes the next 150; 250 raises window 2. That gives "2112".
    for (const float x : {150, 50, 150, 250}) host.user.Click(OnScreen(x, 100));
    modal = true;
    host.Step();
    // While window 1 is modal, the click at 250 goes nowhere, and 150 reaches window 1 although
    // window 2 was raised last.
    for (const float x : {250, 150}) host.user.Click(OnScreen(x, 100));
    EXPECT_EQ(clicked, "21121");
}

TEST(Gui, LaidOutControlsSlideScrollAndTakeKeys) {
    TestHost host({.width = Side, .height = Side});
    float value = 0;
    Vector2 scroll(0);
    std::string text = "a";
    int row = -1;
    AddGui([&] {
        Gui::Window(1, {0, 0, 300, 300}, "Tools", [&](int) {
            Gui::Layout::BeginHorizontal();
            value = Gui::Layout::HorizontalSlider(value, 0, 10, {.width = 140});
            // Names the control that follows, so it must stay directly before the text field.
            Gui::NameNextControl("name");
            text = Gui::Layout::TextField(text);
            Gui::Layout::EndHorizontal();
            scroll = Gui::Layout::BeginScrollView(scroll, true, true);
            for (int i = 0; i < 30; ++i) {
                if (Gui::Layout::Button("Row " + std::to_string(i), Gui::Skin().button, {.height = 36})) row = i;
            }
            Gui::Layout::EndScrollView();
        });
    });
    host.Step();
    // The drag ends far outside the window, yet the slider keeps following it and stops at its
    // maximum.
    host.user.Drag(OnScreen(15, 34), OnScreen(390, 200));
    EXPECT_EQ(value, 10);

    host.user.Wheel(-3);
    host.user.MouseMove(OnScreen(100, 70));
    host.Step();
    host.user.Click(OnScreen(100, 70));
    // Row 3 starts at least 3 x 36 = 108 below the top of the list, so only a scrolled list can
    // show it at y 70.
    EXPECT_EQ(row, 3);

    Gui::FocusControl("name");
    // Puts the caret behind the "a", so the typed letter is appended.
    Gui::EditorOf(Gui::KeyboardControl())->Press(Key::End);
    host.user.Type("b");
    host.Step();
    EXPECT_EQ(text, "ab");
}

}  // namespace
}  // namespace Tavo
