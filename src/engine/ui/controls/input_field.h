#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text_editor.h"

namespace Tavo {

class Image;
class RichText;

/// A text that can be typed into, from a press on it until a press elsewhere.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    std::string Text() const { return editor.Text(); }
    void SetText(const std::string& value);
    bool IsFocused() const { return focused; }

    void WhenPointerDown(const PointerEvent& event) override;

    EventList<std::string> OnValueChanged;
    /// At Enter, or a press elsewhere.
    EventList<std::string> OnEditingEnded;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

    bool PressedElsewhere() const;
    void PutCaretAt(Vector2 screenPoint);
    void Show();
    void ShowCaret();

    Ref<RichText> label;
    /// Active while the text is empty.
    Ref<SceneObject> placeholder;
    bool multiline = false;

    TextEditor editor;
    Ref<Image> caret;
    bool focused = false;
    int pressFrame = 0;
};

}  // namespace Tavo
