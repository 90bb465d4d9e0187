/*
 * Keeps typed text as decoded characters, so that the caret counts code points and not UTF-8
 * bytes. Each change leaves the caret between 0 and the length, and insert and erase depend on
 * that: they throw for a position beyond the end.
 */
#include "engine/ui/text_editor.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/unicode.h"

namespace Tavo {

std::string TextEditor::Text() const { return Unicode::Encode(characters); }

void TextEditor::SetText(std::string_view utf8) {
    characters = Unicode::Decode(utf8);
    SetCaret(caret);
}

void TextEditor::SetCaret(size_t position) { caret = std::min(position, characters.size()); }

void TextEditor::Insert(std::string_view utf8) {
    const std::u32string typed = Unicode::Decode(utf8);
    characters.insert(caret, typed);
    caret += typed.size();
}

void TextEditor::Press(Key key) {
    if (key == Key::Left && caret > 0)
        --caret;
    else if (key == Key::Right)
        SetCaret(caret + 1);
    else if (key == Key::Home)
        caret = 0;
    else if (key == Key::End)
        caret = characters.size();
    else if (key == Key::Backspace && caret > 0)
        characters.erase(--caret, 1);
    else if (key == Key::Delete)
        characters.erase(caret, 1);
}

void TextEditor::TakeKeyboard(bool multiline) {
    // Typed text goes in first, so a Backspace in the same frame removes its last character.
    Insert(Input::TypedText());
    if (multiline && Input::KeyState(Key::Enter).wentDown) Insert("\n");
    for (const Key key : {Key::Left, Key::Right, Key::Home, Key::End, Key::Backspace, Key::Delete}) {
        if (Input::KeyState(key).wentDown) Press(key);
    }
}

}  // namespace Tavo
