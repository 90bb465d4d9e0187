#pragma once

#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/text/text_style.h"
#include "engine/ui/insets.h"

namespace Tavo {

class Texture;

/// What an immediate-mode control shows. A plain text converts to it.
struct GuiContent {
    GuiContent() = default;
    GuiContent(const char* text) : text(text) {}
    GuiContent(std::string text, std::string tooltip = {}) : text(std::move(text)), tooltip(std::move(tooltip)) {}

    std::string text;
    /// Shown as a square before the text.
    Ref<Texture> image;
    std::string tooltip;
};

/// A control's look in one of its states.
struct GuiLook {
    /// Shown in place of `fill` when set.
    Ref<Texture> background;
    Color fill = Colors::Clear;
    Color textColor = Colors::White;
};

/// The look and the measures of one kind of immediate-mode control, in GUI units.
struct GuiStyle {
    GuiLook normal, hover, active, focused;
    /// The same while a toggle is on.
    GuiLook onNormal, onHover, onActive, onFocused;

    Insets margin;
    Insets padding;
    float fontSize = 13;
    Alignment alignment = Alignment::TopLeft;
    bool wordWrap = false;
    /// Above 0, a side of this holds whatever the content.
    Vector2 fixedSize{0};
    /// Whether automatic layout gives it spare room.
    bool stretchWidth = true;
    bool stretchHeight = false;

    /// The size that shows the content unwrapped, padding included.
    Vector2 Measure(const GuiContent& content) const;
    float HeightFor(const GuiContent& content, float width) const;
    TextStyle ToTextStyle() const;
};

/// The styles that controls take when they are given none.
struct GuiSkin {
    GuiSkin();

    GuiStyle label, box, button, toggle, textField, window;
    GuiStyle slider, horizontalScrollbar, verticalScrollbar, thumb;
};

}  // namespace Tavo
