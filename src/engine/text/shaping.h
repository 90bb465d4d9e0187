#pragma once

#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace Tavo {

/// A glyph with what line breaking needs to know of it. Measures are in ems, so one shaping serves every size.
struct ShapedGlyph : FontGlyph {
    /// None for a line feed.
    const Font* font = nullptr;
    bool rightToLeft = false;
    bool isSpace = false;
    bool mayStartLine = false;
    /// False for an accent or the like, which stays with the glyph before it.
    bool startsCharacter = true;

    bool IsLineFeed() const { return font == nullptr; }
};

/// The glyphs of the text in reading order, character and word spacing included.
std::vector<ShapedGlyph> Shape(const StyledText& text, const TextStyle& style);

/// Puts one line's glyphs in their order from left to right.
void ReorderForDisplay(std::span<ShapedGlyph> line, bool rightToLeft);

}  // namespace Tavo
