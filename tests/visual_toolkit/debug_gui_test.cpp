/*
 * Tests a debug window, its tooltip, the grid helper and the rectangle splitter, mostly by real
 * input and drawn pixels. The fixture draws the window from a component in each GUI pass, and the
 * tests move the pointer, step frames and then look at the window's rectangle, the counters or the
 * screen. GUI coordinates run down from the top while input and pixels run up from the bottom, so
 * points pass through OnScreen or PixelAt.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/debug_gui/gui_helper.h"
#include "visual_toolkit/debug_gui/gui_window.h"
#include "visual_toolkit/debug_gui/split_rect.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

class GuiHost : public Component {
public:
    std::function<void()> draw = [] {};

private:
    void EachGuiPass() override { draw(); }
};

/// A window of 200 by 150 at (100, 100), drawn at one pixel to a unit over a white screen.
class DebugWindow : public testing::Test {
protected:
    DebugWindow() {
        AddPixelCamera(Colors::White);
        window.windowRect = {100, 100, 200, 150};
        window.Show();
        gui->draw = [this] {
            window.Draw();
            // Added up over the passes, so a flag raised in just one of them is not lost.
            closeAttempts += window.attemptToClose;
            GuiHelper::DisplayTooltip(0.5f);
        };
        host.Step();
    }

    // The screen is 400 high, so the GUI point (150, 105) is (150, 295) on the screen.
    static Vector2 OnScreen(Vector2 point) { return {point.x, 400 - point.y}; }
    static Color32 PixelAt(int x, int y) { return ScreenPixel(x, 400 - y); }
    // A point inside the bottom right corner: (292, 242) for the starting rectangle.
    Vector2 Handle() const { return window.windowRect.Max() - 8.0f; }

    // The host comes first among the members, because the scene object below needs a running
    // engine and must go before it.
    TestHost host{{.graphics = true, .width = 500, .height = 400}};
    int clicks = 0;
    int closeAttempts = 0;
    GuiWindow window{[](GuiWindow&) {
                         for (int line = 0; line < 12; ++line) Gui::Layout::Label(fmt::format("Line {}", line));
                     },
                     [this](GuiWindow&) { clicks += Gui::Layout::Button("Clear"); }};
    Ref<GuiHost> gui = SceneObject::Create("Gui")->AddComponent<GuiHost>();
};

TEST_F(DebugWindow, MovesAndResizesButLeavesClicksToItsControls) {
    host.user.Drag(OnScreen({150, 105}), OnScreen({120, 55}));
    EXPECT_EQ(window.windowRect, (Rect{70, 50, 200, 150}));
    // The drag asks for 260 by 50, but the height stops at 96.
    host.user.Drag(OnScreen(Handle()), OnScreen(Handle() + Vector2(60, -100)));
    EXPECT_EQ(window.windowRect, (Rect{70, 50, 260, 96}));
    // This drag starts and ends on the button, so it has to count as a click and leave the window
    // where it is.
    host.user.Drag(OnScreen({150, 82}), OnScreen({170, 82}));
    EXPECT_EQ(window.windowRect.x, 70);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(PixelAt(75, 55).r, 100);
    EXPECT_TRUE(LooksLike(PixelAt(65, 55), Colors::White));
}

TEST_F(DebugWindow, ClosesWhenShrunkToAlmostNothing) {
    const int solid = PixelAt(103, 103).r;
    // The manual round comes first, since the other one leaves the window hidden.
    for (const bool manual : {true, false}) {
        window.manualClose = manual;
        window.windowRect.SetSize({200, 150});
        host.Step();
        host.user.MouseDown(OnScreen(Handle()));
        host.Step();
        host.user.MouseMove(OnScreen({105, 105}));
        host.Step(2);
        // Two halved tints leave a quarter of the window's colour over three quarters of white: a
        // solid value of 55 would show as 205.
        EXPECT_NEAR(PixelAt(103, 103).r, (3 * 255 + solid) / 4, 3) << "both of its tints are halved";
        closeAttempts = 0;
        host.user.MouseUp();
        host.Step();
        EXPECT_GT(closeAttempts, 0);
        EXPECT_EQ(window.IsVisible(), manual);
    }
    EXPECT_EQ(window.windowRect, (Rect{100, 100, 200, 150}));
}

TEST_F(DebugWindow, KeepsItsPhysicalSizeWhenTheScaleChanges) {
    GuiWindow::guiScaleFactor = 5;
    host.Step();
    // Position and size are halved because a unit now covers two pixels: 100 units are still 200
    // pixels wide.
    EXPECT_EQ(window.windowRect, (Rect{50, 50, 100, 75}));
    window.Center();
    EXPECT_LT(Distance(window.windowRect.Center() * GuiWindow::GuiScaleFactor(), Vector2(250, 200)), 0.01f);
}

TEST_F(DebugWindow, ShowsATooltipAfterItsDelay) {
    host.user.MouseMove(OnScreen(Handle()));
    host.StepSeconds(0.4);
    // This point lies right of the window, which ends at x = 300, so only the tooltip can darken
    // it. The delay is 0.5 seconds, looked at after 0.4 and 0.6.
    EXPECT_TRUE(LooksLike(PixelAt(320, 243), Colors::White));
    host.StepSeconds(0.2);
    Screenshot("debug_window");
    EXPECT_LT(PixelAt(320, 243).r, 100);
}

TEST_F(DebugWindow, AGridOnlyVisitsTheCellsInSight) {
    constexpr Rect Area{0, 0, 250, 30};
    constexpr Rect Cell{4, 4, 100, 20};
    const auto visit = [&](Vector2 scroll, int columns, int rows) {
        std::vector<Rect> cells;
        gui->draw = [&] {
            // A frame can have several passes; clearing keeps the cells of the last one instead of
            // their sum.
            cells.clear();
            GuiHelper::GridView(Area, scroll, Cell, columns, rows, false, false,
                                [&](const Rect& area, int, int) { cells.push_back(area); });
        };
        host.Step();
        // The callback refers to locals of this lambda, so it must be replaced before they go.
        gui->draw = [] {};
        return cells;
    };
    EXPECT_EQ(visit({0, 0}, 9, 1).size(), 4u);
    // Cells repeat every 104 by 24 units, so a scroll of (220, 50) begins in column 2, row 2, at
    // (208, 48).
    EXPECT_EQ(visit({220, 50}, 9, 9).front(), (Rect{208, 48, 100, 20}));
    EXPECT_EQ(visit({0, 0}, -1, 9).front().width, 250 - GuiHelper::ScrollbarWidth());
    EXPECT_TRUE(visit({0, 0}, 0, 9).empty());
    // Column 3 spans 312 to 412, so the view scrolls right just until its end fits: 412 - 250 =
    // 162. Row 1 lies above the old scroll of 100, so the view goes back to its top at 24.
    EXPECT_EQ(GuiHelper::GridViewGoTo(Area, {0, 100}, Cell, 3, 1), Vector2(162, 24));

    const GuiStyle& label = Gui::Skin().label;
    EXPECT_GT(GuiHelper::TextWidth(label, "ab ", true), GuiHelper::TextWidth(label, "ab", true));
    EXPECT_EQ(GuiHelper::TextSize(label, ""), Vector2(0, GuiHelper::TextHeight(label, "a")));
}

// Each cut also shrinks the rest, so the order matters. After both W cuts it is (20, 20, 60, 50).
// With true, the number is what remains: H0 leaves 40 and hands out 10, and H1 leaves 15 and hands
// out 25. Shrink then takes 1, 2, 3 and 4 from the left, top, right and bottom of (20, 30, 60,
// 15).
TEST(SplitRect, CutsFromEitherEnd) {
    Rect rest{10, 20, 100, 50};
    EXPECT_EQ(SplitRect::W0(rest, 10), (Rect{10, 20, 10, 50}));
    EXPECT_EQ(SplitRect::W1(rest, 30), (Rect{80, 20, 30, 50}));
    EXPECT_EQ(SplitRect::H0(rest, 40, true), (Rect{20, 20, 60, 10}));
    EXPECT_EQ(SplitRect::H1(rest, 15, true), (Rect{20, 45, 60, 25}));
    EXPECT_EQ(SplitRect::Shrink(rest, 1, 2, 3, 4), (Rect{21, 32, 56, 9}));
}

}  // namespace
}  // namespace Tavo::ToolKit
