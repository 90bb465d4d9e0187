#pragma once

#include <string>
#include <string_view>

#include "engine/core/function_ref.h"
#include "engine/ui/gui/gui.h"

namespace Tavo {
class Texture2D;
}

/// Building blocks for developers' tools in the immediate-mode GUI.
namespace Tavo::ToolKit::GuiHelper {

/// A grid in a scroll view that only calls back for the cells in sight; answers the new scroll position. `cell` holds
/// the spacing in x and y, and the size of a cell. A negative count stands for one column, or row, that fills the view.
Vector2 GridView(const Rect& rect, Vector2 scroll, const Rect& cell, int nX, int nY, bool showH, bool showV,
                 FunctionRef<void(const Rect& area, int column, int row)> callback);
/// The nearest scroll position that shows the cell.
Vector2 GridViewGoTo(const Rect& rect, Vector2 scroll, const Rect& cell, int x, int y);

/// Shows the tooltip of the controls drawn so far, once there has been one for `delay` real seconds.
void DisplayTooltip(float delay);

// In whole units. With `surround`, spaces at the ends count. An empty text is as high as a line.
Vector2 TextSize(const GuiStyle& style, std::string_view text, bool surround = false);
void TextSize(const GuiStyle& style, std::string_view text, int& width, int& height, bool surround = false);
int TextWidth(const GuiStyle& style, std::string_view text, bool surround = false);
int TextHeight(const GuiStyle& style, std::string_view text, bool surround = false);

float ScrollbarWidth(const GuiSkin& skin = Gui::Skin());
float ScrollbarHeight(const GuiSkin& skin = Gui::Skin());

// Null unless the control is a text field: the given one, the focused one, or the one of that name.
TextEditor* GetTextEditor(int controlID);
TextEditor* GetTextEditor();
TextEditor* GetTextEditor(std::string_view name);

// One shared object, which the next call overwrites.
const GuiContent& Content(std::string_view text, std::string_view tooltip = {});
const GuiContent& Content(std::string_view text, const Ref<Texture>& image, std::string_view tooltip = {});

/// Keeps the current event as `StoredEvent`.
void StoreState();
const GuiEvent& StoredEvent();

/// A new texture of one pixel.
Ref<Texture2D> ColorTexture(Color color);
// Gives all states of the style this background, and answers it.
Ref<Texture2D> SetStyleBackground(GuiStyle& style, Color color);
Ref<Texture2D> SetStyleBackground(GuiStyle& style, const Ref<Texture2D>& texture);

}  // namespace Tavo::ToolKit::GuiHelper
