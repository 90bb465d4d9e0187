/*
 * Paints the overlay afresh on each GUI pass: the offsets are read, turned into a rectangle, and
 * the enabled layers are drawn from it. Initialize has to come first, because it makes the manager
 * that gives the offsets, while UpdateData only changes the flags that the next pass reads. The
 * text is drawn last and so stays on top of the tints.
 */
#include "foundation/screen/safe_area_drawer.h"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/ui/gui/gui.h"

namespace Tavo::ToolKit {
namespace {

constexpr Color CutoutTint(1, 0, 0, 0.3f);
constexpr Color SafeAreaTint(0, 1, 1, 0.3f);
constexpr float FontSize = 40;

// The GUI colour is shared, so the previous one is put back for whatever is drawn next.
void Tint(const Rect& area, Color tint) {
    const Color previous = std::exchange(Gui::Settings().color, tint);
    Gui::DrawTexture(area, nullptr);
    Gui::Settings().color = previous;
}

// The side strips take the full height and the other two the full width, so they overlap in the
// corners, where the tint is laid on twice.
void DrawCutouts(const Rect& safe) {
    const Vector2 screen = Screen::Size();
    Tint(Rect::FromEdges(0, 0, safe.XMin(), screen.y), CutoutTint);
    Tint(Rect::FromEdges(safe.XMax(), 0, screen.x, screen.y), CutoutTint);
    Tint(Rect::FromEdges(0, safe.YMax(), screen.x, screen.y), CutoutTint);
    Tint(Rect::FromEdges(0, 0, screen.x, safe.YMin()), CutoutTint);
}

void DrawMeasures(const Rect& safe, Vector2 rightBottom, Vector2 leftTop) {
    GuiStyle style;
    style.fontSize = FontSize;
    style.normal.textColor = Colors::Black;
    // Each label starts from the same rectangle and is pushed down by newlines. A text of two
    // lines uses up two numbers, so the one at 4 also fills 5 and the next starts at 6.
    const auto label = [&](int line, const std::string& text) {
        Gui::Label(safe, std::string(line, '\n') + text, style);
    };
    const auto pair = [](Vector2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); };

    label(1, " SafeAreaRect pos: " + pair(safe.Position()));
    label(2, " SafeAreaRect size: " + pair(safe.Size()));
    label(4, fmt::format("Screen Size: \n width: {}; height: {}", Screen::Width(), Screen::Height()));
    label(6, "Offset: \n rightBottom : " + pair(rightBottom));
    label(8, "Offset: \n leftTop: " + pair(leftTop));
}

}  // namespace

void SafeAreaDrawer::Initialize(bool isDrawCutouts, bool isDrawSafeArea, bool isDrawText) {
    manager.emplace();
    UpdateData(isDrawCutouts, isDrawSafeArea, isDrawText);
}

void SafeAreaDrawer::UpdateData(bool isDrawCutouts, bool isDrawSafeArea, bool isDrawText) {
    drawCutouts = isDrawCutouts;
    drawSafeArea = isDrawSafeArea;
    drawText = isDrawText;
}

void SafeAreaDrawer::EachGuiPass() {
    if (!manager) return;
    Vector2 rightBottom;
    Vector2 leftTop;
    manager->GetOffsetInPixels(rightBottom, leftTop);
    // On a screen of 1000 by 2000 with rightBottom (50, 60) and leftTop (30, 90), this starts at
    // (50, 90) and measures 920 by 1850.
    const Rect safe = Rect::FromPositionSize({rightBottom.x, leftTop.y}, Screen::Size() - (rightBottom + leftTop));

    if (drawCutouts) DrawCutouts(safe);
    if (drawSafeArea) Tint(safe, SafeAreaTint);
    if (drawText) DrawMeasures(safe, rightBottom, leftTop);
}

}  // namespace Tavo::ToolKit
