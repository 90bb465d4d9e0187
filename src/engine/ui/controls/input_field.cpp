/*
 * Joins a `TextEditor`, which holds the text and the caret's index, to a label that shows them. A
 * press gives focus and places the caret; from then on `EachFrame` feeds the keyboard to the
 * editor, decides whether focus lasts, redraws through `Show` and only then raises the events.
 * Changes to the editor become visible only through `Show`.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace Tavo {
namespace {

// At a font size of 20 the caret is 1.4 units wide.
constexpr float CaretWidthInEms = 0.07f;

/// Where the caret stands before the character of that index: a rectangle without width.
Rect GapBefore(RichText& label, size_t index) {
    // For "ab", index 1 gives the left edge of "b" and index 2 its right edge. After a line break,
    // or in an empty text, no cell marks the place, so the text is laid out once more with a space
    // added and the space's cell is taken.
    const Rect box = label.rectTransform().LocalRect();
    const bool startsLine = label.Text().empty() || label.Text().ends_with('\n');
    const std::vector<CharacterCell>& cells = label.Layout().characters;
    Rect gap;
    if (index < cells.size()) {
        gap = cells[index].box;
    } else if (startsLine) {
        gap = LayOutText(label.Text() + ' ', label.Style(), box).characters.back().box;
    } else {
        gap = cells.back().box;
        gap.x = gap.XMax();
    }
    gap.width = 0;
    return gap;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    // The text from content goes straight to the editor, without an event; `WhenEnabled` shows it.
    type.Base<Selectable>()
        .Property("text", &InputField::Text,
                  [](InputField& self, const std::string& text) { self.editor.SetText(text); })
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("multiline", &InputField::multiline)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnEditingEnded", &InputField::OnEditingEnded);
}

void InputField::SetText(const std::string& value) {
    if (value == Text()) return;
    editor.SetText(value);
    Show();
    OnValueChanged(value);
}

void InputField::WhenEnabled() {
    Selectable::WhenEnabled();
    Show();
}

void InputField::WhenDisabled() {
    Selectable::WhenDisabled();
    // Losing focus this way does not raise `OnEditingEnded`.
    focused = false;
    Destroy(caret ? &caret->sceneObject() : nullptr);
    caret = nullptr;
}

void InputField::WhenPointerDown(const PointerEvent& event) {
    Selectable::WhenPointerDown(event);
    if (!IsInteractable() || !label) return;
    focused = true;
    // The press that gives focus still counts as new in this frame; `PressedElsewhere` uses the
    // number to leave it out.
    pressFrame = Time::FrameCount();
    PutCaretAt(event.position);
}

void InputField::EachFrame() {
    if (!focused) return;
    const std::string before = Text();
    editor.TakeKeyboard(multiline);
    const bool submitted = !multiline && Input::KeyState(Key::Enter).wentDown;
    // Settled before `Show`, which hides the caret once focus is gone.
    focused = !submitted && !PressedElsewhere() && IsInteractable();
    Show();
    // The last change is reported before the end of editing.
    if (Text() != before) OnValueChanged(Text());
    if (!focused) OnEditingEnded(Text());
}

bool InputField::PressedElsewhere() const {
    const auto begins = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    const bool pressed = Input::MouseButton(0).wentDown || std::ranges::any_of(Input::Touches(), begins);
    return pressed && pressFrame != Time::FrameCount();
}

void InputField::PutCaretAt(Vector2 screenPoint) {
    const Vector2 point = label->transform().InverseTransformPoint(label->GetCanvas()->ScreenToWorld(screenPoint));
    // Pairs compare their first part first, so the nearest line wins and then the nearest gap in
    // it: a gap 2 off in height and 40 to the side beats one 18 off and 5 to the side.
    std::pair nearest(Infinity, Infinity);
    // One gap more than there are characters, for the place after the last; an empty text still
    // has one.
    for (size_t i = 0; i <= label->Layout().characters.size(); ++i) {
        const Vector2 way = glm::abs(GapBefore(*label, i).Center() - point);
        if (std::pair(way.y, way.x) >= nearest) continue;
        nearest = {way.y, way.x};
        editor.SetCaret(i);
    }
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(Text().empty());
    if (!label) return;
    // The caret's index picks a cell of the layout, so typed tags must stay plain characters.
    label->Style().markup = false;
    label->SetText(Text());
    if (caret) caret->SetEnabled(focused);
    if (focused) ShowCaret();
}

void InputField::ShowCaret() {
    if (!caret) {
        caret = SceneObject::Create("Caret", label->transform())->AddComponent<Image>();
        // A press on the caret should reach what lies beneath it.
        caret->SetRaycastTarget(false);
    }
    Rect gap = GapBefore(*label, editor.Caret());
    gap.width = label->FontSize() * CaretWidthInEms;
    caret->SetColor(label->GetColor());
    caret->rectTransform().SetRectInParent(gap);
}

}  // namespace Tavo
