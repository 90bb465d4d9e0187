/*
 * Runs the immediate-mode controls: one that can react takes the next control id, draws itself in
 * its current state and answers what the pointer or keyboard did to it in this pass. What must
 * outlast the call, such as the held control, the focus and the text editors, stays in the shared
 * GuiState and is found again by id, so calls must keep their order between passes. Scroll views
 * and windows push a frame that shifts coordinates and must be popped again.
 */
#include "engine/ui/gui/gui.h"

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/ui/gui/gui_state.h"

namespace Tavo::Gui {
namespace {

constexpr float WheelStep = 40;
constexpr float CaretWidth = 1;

GuiState& State() { return GuiState::Get(); }

bool Hears(GuiEventType type) { return State().eventType == type && Settings().enabled; }

/// What the pointer does to a control in this pass.
enum class Grip { None, Pressed, Dragged, Clicked };

// A press makes the control the held one, which outlives the pass. Drags then reach it even when
// the pointer has left its area, while a release counts as a click only over the area. The hold is
// not ended here but in RunEventPasses, after the MouseUp pass. Any grip uses up the event, so
// controls drawn later do not react to it.
Grip TrackPointer(int control, const Rect& area) {
    GuiState& state = State();
    Grip grip = Grip::None;
    if (Hears(GuiEventType::MouseDown) && state.PointerOver(area)) {
        state.heldControl = control;
        grip = Grip::Pressed;
    } else if (state.heldControl == control && Hears(GuiEventType::MouseDrag)) {
        grip = Grip::Dragged;
    } else if (state.heldControl == control && Hears(GuiEventType::MouseUp) && state.PointerOver(area)) {
        grip = Grip::Clicked;
    }
    if (grip != Grip::None) UseEvent();
    return grip;
}

void DrawControl(int control, const Rect& area, const GuiContent& content, const GuiStyle& style, bool on = false) {
    GuiState& state = State();
    const GuiLook& look = state.heldControl == control       ? (on ? style.onActive : style.active)
                          : state.keyboardControl == control ? (on ? style.onFocused : style.focused)
                          : state.PointerOver(area)          ? (on ? style.onHover : style.hover)
                                                             : (on ? style.onNormal : style.normal);
    state.DrawStyled(area, content, style, look);
}

/// A thumb that slides along a track. Takes and answers its place, from 0 to 1.
float Slide(const Rect& track, int axis, float place, float thumbLength, const GuiStyle& style) {
    GuiState& state = State();
    const int control = state.NextControl();
    const float travel = track.Size()[axis] - thumbLength;
    const float along = CurrentEvent().mousePosition[axis] - track.Min()[axis];

    const Grip grip = TrackPointer(control, track);
    if (grip == Grip::Pressed) {
        // The stored offset keeps the thumb from jumping. With a track of 100, a thumb of 20 and
        // place 0.5, travel is 80 and the thumb starts at 40: a press at 50 stores 10 and gives
        // (50 - 10) / 80 = 0.5 again. A press at 90 misses the thumb, so half its length is stored
        // and it centres there, at place 1.
        const float inThumb = along - place * travel;
        state.grabOffset = inThumb >= 0 && inThumb <= thumbLength ? inThumb : thumbLength / 2;
    }
    // A thumb as long as its track has no travel, which must not become a divisor.
    if ((grip == Grip::Pressed || grip == Grip::Dragged) && travel > 0) {
        place = Clamp01((along - state.grabOffset) / travel);
    }

    Vector2 corner = track.Min();
    Vector2 size = track.Size();
    corner[axis] += place * travel;
    size[axis] = thumbLength;
    Box(track, {}, style);
    DrawControl(control, Rect::FromPositionSize(corner, size), {}, Skin().thumb);
    return place;
}

float Scrollbar(const Rect& track, int axis, float scroll, float contentLength) {
    const float length = track.Size()[axis];
    const float range = std::max(0.0f, contentLength - length);
    const float shortest = std::min(length, Skin().thumb.fixedSize[axis]);
    // The thumb takes the share of the track that the view takes of the content: a view of 100
    // over 400 gives 25, unless the skin asks for more. Content that fits gives a full-length
    // thumb and skips the division.
    const float thumbLength = range > 0 ? std::max(shortest, length * length / contentLength) : length;
    const float before = InverseLerp(0, range, scroll);
    const float after =
        Slide(track, axis, before, thumbLength, axis == 0 ? Skin().horizontalScrollbar : Skin().verticalScrollbar);
    // An untouched bar answers the caller's own value, free of rounding through the fraction.
    return after == before ? scroll : after * range;
}

void DrawCaret(const Rect& area, const TextEditor& editor, const GuiStyle& style) {
    // The caret is an index into the decoded text, so cutting the encoded bytes there could split
    // a character.
    const std::string before = Unicode::Encode(Unicode::Decode(editor.Text()).substr(0, editor.Caret()));
    const TextLayout layout = LayOutText(before, style.ToTextStyle(), {0, 0, area.width, area.height});
    const float x = style.padding.left + (layout.characters.empty() ? 0 : layout.characters.back().box.XMax());
    DrawTexture({area.x + x, area.y + style.padding.top, CaretWidth, area.height - style.padding.Total().y}, {});
}

void NoteWindow(int id, const Rect& screenArea, bool modal) {
    auto& windows = State().windows;
    // A known window is updated where it stands and keeps its rank; a new one joins at the end.
    // The search is by id alone, so windows of different components need different ids.
    const auto place = std::ranges::find(windows, id, &GuiState::WindowPlace::id);
    (place == windows.end() ? windows.emplace_back() : *place) = {id, screenArea, modal, true};
}

}  // namespace

GuiSettings& Settings() { return State().settings; }
GuiSkin& Skin() { return State().skin; }
const std::string& Tooltip() { return State().tooltip; }
Vector2 FromScreen(Vector2 point) { return (point - State().frames.back().origin) / Settings().scale; }

GuiEvent CurrentEvent() {
    const GuiState& state = State();
    // A press that belongs to another window looks used to this one, while the shared event stays
    // intact for its owner.
    const bool pressElsewhere =
        state.eventType == GuiEventType::MouseDown && state.WindowUnderPointer() != state.window;
    return {pressElsewhere ? GuiEventType::Used : state.eventType, FromScreen(state.pointer), state.wheel};
}

void UseEvent() {
    GuiEventType& type = State().eventType;
    // Layout and Paint have to reach every control, so they cannot be used up.
    if (type != GuiEventType::Layout && type != GuiEventType::Paint) type = GuiEventType::Used;
}

void DrawTexture(const Rect& area, const Ref<Texture>& texture) {
    if (State().eventType != GuiEventType::Paint) return;
    UiMesh quad;
    quad.AddQuad(area, Colors::White, {0, 1, 1, -1});
    State().Draw(quad, Colors::White, texture, false);
}

void Label(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    State().DrawStyled(area, content, style, style.normal);
}

void Box(const Rect& area, const GuiContent& content, const GuiStyle& style) { Label(area, content, style); }

bool Button(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    // The toggle is passed in as off each time, so its flipped answer is true only for a click.
    return Toggle(area, false, content, style);
}

bool Toggle(const Rect& area, bool isOn, const GuiContent& content, const GuiStyle& style) {
    const int control = State().NextControl();
    DrawControl(control, area, content, style, isOn);
    return isOn != (TrackPointer(control, area) == Grip::Clicked);
}

float HorizontalSlider(const Rect& area, float value, float left, float right) {
    const float before = InverseLerp(left, right, value);
    const float after = Slide(area, 0, before, Skin().thumb.fixedSize.x, Skin().slider);
    return after == before ? value : Lerp(left, right, after);
}

std::string TextField(const Rect& area, std::string_view text, const GuiStyle& style) {
    GuiState& state = State();
    const int control = state.NextControl();
    TextEditor& editor = state.editors[control];
    // The caller's text replaces the editor's in each pass, so the answer must be passed back in
    // or the typing is lost.
    editor.SetText(text);
    if (TrackPointer(control, area) == Grip::Pressed) {
        state.keyboardControl = control;
        editor.Press(Key::End);
    }
    const bool focused = state.keyboardControl == control;
    if (focused && Hears(GuiEventType::Keyboard)) {
        editor.TakeKeyboard(false);
        UseEvent();
    }
    DrawControl(control, area, editor.Text(), style);
    if (focused && state.eventType == GuiEventType::Paint) DrawCaret(area, editor, style);
    return editor.Text();
}

Vector2 BeginScrollView(const Rect& area, Vector2 scroll, const Rect& content, bool alwaysHorizontalBar,
                        bool alwaysVerticalBar) {
    const Vector2 bars(Skin().verticalScrollbar.fixedSize.x, Skin().horizontalScrollbar.fixedSize.y);
    Rect view = area;
    if (alwaysVerticalBar || content.height > view.height) view.width -= bars.x;
    if (alwaysHorizontalBar || content.width > view.width) view.height -= bars.y;
    // The horizontal bar may have taken the height that the content needed. In an area of 100 by
    // 100 with bars of 10, content of 120 by 95 first needs only the horizontal bar; that leaves a
    // height of 90, so the vertical bar comes too. Assigning the width, not subtracting, avoids
    // taking that bar off twice.
    if (content.height > view.height) view.width = area.width - bars.x;

    if (Hears(GuiEventType::Wheel) && State().PointerOver(area)) {
        scroll += Vector2(State().wheel.x, -State().wheel.y) * WheelStep;
        UseEvent();
    }
    // A hidden bar has no thickness, so the controls after it keep their ids when it appears.
    scroll.x = Scrollbar({view.x, view.YMax(), view.width, area.height - view.height}, 0, scroll.x, content.width);
    scroll.y = Scrollbar({view.XMax(), view.y, area.width - view.width, view.height}, 1, scroll.y, content.height);
    // Automatic layout has no sizes yet in the Layout pass, so clamping to them would throw the
    // scroll position back to 0.
    if (State().eventType != GuiEventType::Layout) {
        scroll = glm::clamp(scroll, Vector2(0), glm::max(Vector2(0), content.Size() - view.Size()));
    }
    // Adding the content's corner makes scroll 0 show its top left, even where the content does
    // not start at 0.
    State().PushFrame(view, scroll + content.Min());
    return scroll;
}

void EndScrollView() { State().PopFrame(); }

void Window(int id, const Rect& area, const GuiContent& title, const std::function<void(int)>& body, bool modal) {
    GuiState& state = State();
    state.NextControl();
    const std::optional<int> outer = std::exchange(state.window, id);
    if (state.eventType == GuiEventType::Layout) NoteWindow(id, state.ToScreen(area), modal);
    // With state.window already set to this id, CurrentEvent reports a press only if this window
    // is the one under the pointer. The partition then moves it to the end of the list, the front,
    // and keeps the order of the others.
    if (CurrentEvent().type == GuiEventType::MouseDown) {
        std::ranges::stable_partition(state.windows, [&](const auto& place) { return place.id != id; });
    }

    const Insets padding = Skin().window.padding;
    GuiStyle frame = Skin().window;
    // The title gets a narrow padding so that it sits in the border which the window's own padding
    // keeps clear of the body.
    frame.padding = Insets::All(2);
    Box(area, title, frame);

    const Rect inside = Rect::FromPositionSize({padding.left, padding.top}, area.Size() - padding.Total());
    state.PushFrame(area, {});
    state.RunScope(state.owner->windows[id], inside, [&] { body(id); });
    state.PopFrame();
    state.window = outer;
}

void NameNextControl(std::string name) { State().nextName = std::move(name); }

void FocusControl(std::string_view name) {
    const auto named = State().namedControls.find(name);
    // An unknown name takes the keyboard from whatever control has it.
    SetKeyboardControl(named == State().namedControls.end() ? 0 : named->second);
}

int KeyboardControl() { return State().keyboardControl; }
void SetKeyboardControl(int control) { State().keyboardControl = control; }

TextEditor* EditorOf(int control) {
    const auto editor = State().editors.find(control);
    return editor == State().editors.end() ? nullptr : &editor->second;
}

}  // namespace Tavo::Gui
