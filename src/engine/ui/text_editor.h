#pragma once

#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace Tavo {

/// A text that is being typed, with its caret.
class TextEditor {
public:
    std::string Text() const;
    /// The caret keeps its place as far as the new text allows.
    void SetText(std::string_view utf8);

    /// Counted in characters.
    size_t Caret() const { return caret; }
    void SetCaret(size_t position);

    void Insert(std::string_view utf8);
    /// Obeys Left, Right, Home, End, Backspace and Delete.
    void Press(Key key);
    /// Takes the keys and characters of this frame. Enter starts a new line only when `multiline`.
    void TakeKeyboard(bool multiline);

private:
    std::u32string characters;
    size_t caret = 0;
};

}  // namespace Tavo
