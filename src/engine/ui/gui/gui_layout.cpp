/*
 * Places controls automatically by pairing each with a node of the running scope's layout tree. In
 * the Layout pass Reserve records how much room a control would like and answers an empty
 * rectangle; in later passes it answers the solved one, which goes to the control of the same name
 * in Gui. Groups have to be begun and ended in matching pairs, in the same order in every pass.
 */
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/gui/gui_state.h"

namespace Tavo::Gui::Layout {
namespace {

using Kind = GuiLayoutTree::Kind;

constexpr float SmallestScrollView = 32;
/// How narrow wrapped text may get, in ems.
constexpr float NarrowestText = 3;

GuiLayoutTree& Tree() {
    GuiState::Scope* scope = GuiState::Get().scope;
    if (!scope) throw std::logic_error("GUI layout exists only inside a GUI pass");
    return scope->layout;
}

GuiLayoutTree::Node WishOf(const GuiContent& content, const GuiStyle& style, Options options) {
    GuiLayoutTree::Node node{.minSize = style.Measure(content), .margin = style.margin};
    node.stretches.x = style.stretchWidth && style.fixedSize.x <= 0 && options.width <= 0;
    node.stretches.y = (style.stretchHeight || options.fillHeight) && options.height <= 0;
    // Wrapped text that can stretch asks for little width, since it can grow taller instead: at
    // font size 16 it asks for at most 48.
    if (style.wordWrap && node.stretches.x) node.minSize.x = std::min(node.minSize.x, NarrowestText * style.fontSize);
    if (options.width > 0) node.minSize.x = options.width;
    // A height given by the caller rules out heightFor. Otherwise wrapped text is measured once
    // its width is known, when the tree is solved; the lambda copies content and style because the
    // arguments may be gone by then.
    if (options.height > 0)
        node.minSize.y = options.height;
    else if (style.wordWrap)
        node.heightFor = [content, style](float width) { return style.HeightFor(content, width); };
    return node;
}

}  // namespace

void BeginHorizontal() { Tree().Next({.kind = Kind::Row}); }
void EndHorizontal() { Tree().CloseGroup(); }
void BeginVertical() { Tree().Next({.kind = Kind::Column}); }
void EndVertical() { Tree().CloseGroup(); }

Vector2 BeginScrollView(Vector2 scroll, bool alwaysHorizontalBar, bool alwaysVerticalBar) {
    const Vector2 bars(Skin().verticalScrollbar.fixedSize.x, Skin().horizontalScrollbar.fixedSize.y);
    // The node is empty in the Layout pass, so the view's area and content size mean something
    // only from the solved tree. Whatever follows belongs to this group until EndScrollView.
    const GuiLayoutTree::Node view = Tree().Next(
        {.kind = Kind::ScrollView, .minSize = Vector2(SmallestScrollView), .stretches = {true, true}, .bars = bars});
    return Gui::BeginScrollView(view.area, scroll, Rect::FromPositionSize({}, view.contentSize), alwaysHorizontalBar,
                                alwaysVerticalBar);
}

void EndScrollView() {
    Gui::EndScrollView();
    Tree().CloseGroup();
}

Rect Reserve(const GuiContent& content, const GuiStyle& style, Options options) {
    // Measuring content is needed only while recording; in the other passes the tree ignores the
    // wish.
    const bool recording = GuiState::Get().eventType == GuiEventType::Layout;
    return Tree().Next(recording ? WishOf(content, style, options) : GuiLayoutTree::Node{}).area;
}

void Label(const GuiContent& content, const GuiStyle& style, Options options) {
    Gui::Label(Reserve(content, style, options), content, style);
}

bool Button(const GuiContent& content, const GuiStyle& style, Options options) {
    return Gui::Button(Reserve(content, style, options), content, style);
}

bool Toggle(bool isOn, const GuiContent& content, const GuiStyle& style, Options options) {
    return Gui::Toggle(Reserve(content, style, options), isOn, content, style);
}

float HorizontalSlider(float value, float left, float right, Options options) {
    // A slider has no text of its own, so sample text gives it a size to ask for.
    return Gui::HorizontalSlider(Reserve("mmm", Skin().slider, options), value, left, right);
}

std::string TextField(std::string_view text, const GuiStyle& style, Options options) {
    return Gui::TextField(Reserve(std::string(text), style, options), text, style);
}

}  // namespace Tavo::Gui::Layout
