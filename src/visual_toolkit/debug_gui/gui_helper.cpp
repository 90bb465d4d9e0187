/*
 * Draws and measures for developers' tools: a grid that skips cells out of sight, a delayed
 * tooltip, text sizes and lookups of text fields. Measuring goes through one shared content
 * object, so a reference from Content keeps its values only until the next call that fills it,
 * which includes the text measurements here. The tooltip timer and the stored event are likewise
 * shared by all callers.
 */
#include "visual_toolkit/debug_gui/gui_helper.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "visual_toolkit/debug_gui/split_rect.h"

namespace Tavo::ToolKit::GuiHelper {
namespace {

constexpr float TooltipPadding = 3;
/// In front of the windows, which are otherwise drawn over what lies outside them.
constexpr int TooltipDepth = -10000;

GuiEvent storedEvent;
GuiContent guiContent;
/// When a picture last had no tooltip.
float tooltipTime = 0;

/// The first and the last cell in sight along one axis.
std::pair<int, int> VisibleCells(float scroll, float viewLength, float step, int count) {
    // With a step of 10, a scroll of 25 and a view of 30, this gives cells 2 to 6; rounding up may
    // add a cell just past the edge. Clamping keeps the indices inside the grid when the scroll
    // overshoots.
    return {Clamp(FloorToInt(scroll / step), 0, count - 1),
            Clamp(CeilToInt((scroll + viewLength) / step), 0, count - 1)};
}

Vector2 Measure(const GuiStyle& style, std::string_view text, bool surround) {
    if (text.empty()) return {0, style.Measure(Content("|")).y};
    if (!surround) return style.Measure(Content(text));
    // The dashes keep spaces from standing at the ends, and their own width is taken off again.
    const Vector2 surrounded = style.Measure(Content("-" + std::string(text) + "-"));
    return {surrounded.x - style.Measure(Content("--")).x, surrounded.y};
}

}  // namespace

Vector2 GridView(const Rect& rect, Vector2 scroll, const Rect& cell, int nX, int nY, bool showH, bool showV,
                 FunctionRef<void(const Rect&, int, int)> callback) {
    const bool hasCells = nX != 0 && nY != 0;
    const int columns = std::max(nX, 1);
    const int rows = std::max(nY, 1);
    const Vector2 counts(columns, rows);
    // Gaps lie only between cells: three columns of 20 with a spacing of 5 take 70. A filling
    // column counts with the cell's own width, its lower limit, so it needs scrolling only in a
    // narrower view.
    const Vector2 extent = hasCells ? cell.Size() * counts + cell.Position() * (counts - 1.0f) : Vector2(0);

    scroll = Gui::BeginScrollView(rect, scroll, Rect::FromPositionSize({0, 0}, glm::max(extent, 1.0f)), showH, showV);
    if (hasCells) {
        // A filling cell leaves room for the scrollbar that runs along its far side.
        const Vector2 size(nX < 0 ? std::max(cell.width, rect.width - ScrollbarWidth()) : cell.width,
                           nY < 0 ? std::max(cell.height, rect.height - ScrollbarHeight()) : cell.height);
        const Vector2 step = cell.Size() + cell.Position();
        const auto [firstColumn, lastColumn] = VisibleCells(scroll.x, rect.width, step.x, columns);
        const auto [firstRow, lastRow] = VisibleCells(scroll.y, rect.height, step.y, rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                callback(Rect::FromPositionSize(step * Vector2(column, row), size), column, row);
            }
        }
    }
    Gui::EndScrollView();
    return scroll;
}

Vector2 GridViewGoTo(const Rect& rect, Vector2 scroll, const Rect& cell, int x, int y) {
    if (x < 0 || y < 0) return scroll;
    const Vector2 target = (cell.Size() + cell.Position()) * Vector2(x, y);
    // With cells of 20, a spacing of 5 and a view of 100, cell 10 starts at 250: a scroll of 0
    // becomes 170 and one of 300 becomes 250. The minimum comes last, so a cell larger than the
    // view shows its start.
    return glm::min(glm::max(scroll, target + cell.Size() - rect.Size()), target);
}

void DisplayTooltip(float delay) {
    if (Gui::CurrentEvent().type != GuiEventType::Paint) return;
    Gui::Settings().enabled = true;
    const GuiContent tooltip(Gui::Tooltip());
    // The wait restarts only when a paint finds no tooltip, so moving straight from one control to
    // another does not repeat it.
    if (tooltip.text.empty()) tooltipTime = Time::RealNow();
    if (tooltip.text.empty() || Time::RealNow() <= tooltipTime + delay) return;

    Rect area = Rect::FromPositionSize(Gui::CurrentEvent().mousePosition, Gui::Skin().label.Measure(tooltip));
    // The text sits above the pointer and moves left by as much as it would pass the right screen
    // edge.
    area.y -= area.height;
    area.x -= std::max(area.XMax() - Gui::FromScreen(Screen::Size()).x, 0.0f);

    const int depth = std::exchange(Gui::Settings().depth, TooltipDepth);
    Gui::Box(SplitRect::Grow(area, TooltipPadding), {}, Gui::Skin().window);
    Gui::Label(area, tooltip);
    Gui::Settings().depth = depth;
}

Vector2 TextSize(const GuiStyle& style, std::string_view text, bool surround) {
    const Vector2 size = Measure(style, text, surround);
    return {Round(size.x), Round(size.y)};
}

void TextSize(const GuiStyle& style, std::string_view text, int& width, int& height, bool surround) {
    const Vector2 size = TextSize(style, text, surround);
    width = ToInt(size.x);
    height = ToInt(size.y);
}

int TextWidth(const GuiStyle& style, std::string_view text, bool surround) {
    return ToInt(TextSize(style, text, surround).x);
}

int TextHeight(const GuiStyle& style, std::string_view text, bool surround) {
    return ToInt(TextSize(style, text, surround).y);
}

float ScrollbarWidth(const GuiSkin& skin) { return skin.verticalScrollbar.Measure({}).x; }
float ScrollbarHeight(const GuiSkin& skin) { return skin.horizontalScrollbar.Measure({}).y; }

TextEditor* GetTextEditor(int controlID) { return Gui::EditorOf(controlID); }
TextEditor* GetTextEditor() { return GetTextEditor(Gui::KeyboardControl()); }

TextEditor* GetTextEditor(std::string_view name) {
    // Focus moves to the named control just to find its editor, and then goes back to where it
    // was.
    const int focused = Gui::KeyboardControl();
    Gui::FocusControl(name);
    TextEditor* editor = GetTextEditor();
    Gui::SetKeyboardControl(focused);
    return editor;
}

// Passing no image clears the one that an earlier call left in the shared object.
const GuiContent& Content(std::string_view text, std::string_view tooltip) { return Content(text, nullptr, tooltip); }

const GuiContent& Content(std::string_view text, const Ref<Texture>& image, std::string_view tooltip) {
    guiContent.text = text;
    guiContent.image = image;
    guiContent.tooltip = tooltip;
    return guiContent;
}

void StoreState() { storedEvent = Gui::CurrentEvent(); }
const GuiEvent& StoredEvent() { return storedEvent; }

Ref<Texture2D> ColorTexture(Color color) {
    // Each call makes a new texture, so callers that draw repeatedly should keep the result.
    Ref<Texture2D> texture = New<Texture2D>(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

Ref<Texture2D> SetStyleBackground(GuiStyle& style, Color color) {
    return SetStyleBackground(style, ColorTexture(color));
}

Ref<Texture2D> SetStyleBackground(GuiStyle& style, const Ref<Texture2D>& texture) {
    for (GuiLook* look : {&style.normal, &style.hover, &style.active, &style.focused, &style.onNormal, &style.onHover,
                          &style.onActive, &style.onFocused}) {
        look->background = texture;
    }
    return texture;
}

}  // namespace Tavo::ToolKit::GuiHelper
