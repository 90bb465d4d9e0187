#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace Tavo {

/// How one character looks once tags and styles are applied.
struct CharacterLook {
    FontStyle style = FontStyle::Normal;
    Color color{1, 1, 1, 1};
    /// Replaces the text's font size when above 0.
    float fixedSize = 0;
    float scale = 1;
    /// Index into the text's links, or -1.
    int link = -1;

    float Size(float fontSize) const { return (fixedSize > 0 ? fixedSize : fontSize) * scale; }
};

/// A text without its tags, and a look for each character.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterLook> looks;
    std::vector<std::string> links;
};

/// Obeys <b>, <i>, <u>, <s>, <sup>, <sub>, <mark>, <br>, <size=40>, <size=80%>, <color=#f80>, <link="id"> and their
/// closing tags. Anything else in angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view utf8, const TextStyle& style);

}  // namespace Tavo
