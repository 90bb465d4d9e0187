/*
 * Supplies the default look of the controls and measures what they show. The skin's constructor
 * derives each style from a few colours through one helper, then adjusts single measures. Both
 * measuring methods share one calculation and differ only in the width they allow.
 */
#include "engine/ui/gui/gui_style.h"

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace Tavo {
namespace {

constexpr Color Panel{0.13f, 0.14f, 0.17f, 0.94f};
constexpr Color Well{0, 0, 0, 0.45f};
constexpr Color Raised{0.3f, 0.32f, 0.38f};
constexpr Color Accent{0.2f, 0.47f, 0.8f};
constexpr Color Grip{0.6f, 0.62f, 0.68f};
constexpr float BarThickness = 14;
constexpr float TitleHeight = 22;

GuiStyle Filled(Color off, Color on, Alignment alignment) {
    // Alpha is left alone, so hovering brightens without changing opacity: a red of 0.3 becomes
    // 0.38 on hover and 0.22 while active.
    const auto shaded = [](Color color, float by) { return GuiLook{.fill = color + Color(by, by, by, 0)}; };
    GuiStyle style;
    style.normal = shaded(off, 0);
    style.hover = style.focused = shaded(off, 0.08f);
    style.active = shaded(off, -0.08f);
    style.onNormal = shaded(on, 0);
    style.onHover = style.onFocused = shaded(on, 0.08f);
    style.onActive = shaded(on, -0.08f);
    style.margin = Insets::All(2);
    style.padding = {6, 6, 2, 2};
    style.alignment = alignment;
    return style;
}

Vector2 SizeWithin(const GuiStyle& style, const GuiContent& content, float width) {
    const float imageSide = content.image ? style.fontSize : 0;
    const float textWidth = width - style.padding.Total().x - imageSide;
    // A space stands in for empty text, so that an empty control still gets the height of a line.
    const Vector2 text = MeasureText(content.text.empty() ? " " : content.text, style.ToTextStyle(), textWidth);
    const Vector2 size = text + Vector2(imageSide, 0) + style.padding.Total();
    return {style.fixedSize.x > 0 ? style.fixedSize.x : size.x, style.fixedSize.y > 0 ? style.fixedSize.y : size.y};
}

}  // namespace

// Infinite width leaves no reason to wrap, even for a style with `wordWrap` set.
Vector2 GuiStyle::Measure(const GuiContent& content) const { return SizeWithin(*this, content, Infinity); }

float GuiStyle::HeightFor(const GuiContent& content, float width) const { return SizeWithin(*this, content, width).y; }

TextStyle GuiStyle::ToTextStyle() const {
    return {.fontSize = fontSize, .alignment = alignment, .wrap = wordWrap, .markup = false};
}

// Members are initialized in the order of their declaration, so `button` and `box` must stay
// declared before the styles that copy them.
GuiSkin::GuiSkin()
    : label(Filled(Colors::Clear, Colors::Clear, Alignment::TopLeft)),
      box(Filled(Well, Well, Alignment::Top)),
      button(Filled(Raised, Accent, Alignment::Center)),
      toggle(button),
      textField(Filled(Well, Well, Alignment::Left)),
      window(Filled(Panel, Panel, Alignment::Top)),
      slider(box),
      horizontalScrollbar(box),
      verticalScrollbar(box),
      thumb(Filled(Grip, Grip, Alignment::Center)) {
    label.wordWrap = true;
    label.padding = Insets::All(2);
    window.padding = {6, 6, TitleHeight, 6};
    // Only the thickness is fixed; the length of each bar stays free for layout.
    slider.fixedSize.y = horizontalScrollbar.fixedSize.y = verticalScrollbar.fixedSize.x = BarThickness;
    slider.margin = {2, 2, 5, 5};
    thumb.fixedSize = Vector2(BarThickness);
}

}  // namespace Tavo
