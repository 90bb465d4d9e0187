#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/text_style.h"

namespace Tavo {

/// Four corners that show a part of the glyph atlas.
struct TextQuad {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> corners;
    Rect texels;
    Color color;
    /// The y of the line that it stands on.
    float baseline = 0;
};

/// The room that one character takes in its line, whether or not it has ink.
struct CharacterCell {
    Rect box;
    /// Index into the layout's links, or -1.
    int link = -1;
};

/// A text placed in a box, y up.
struct TextLayout {
    /// Drawn in this order: highlights, glyphs, underlines and strokes.
    std::vector<TextQuad> highlights;
    std::vector<TextQuad> glyphs;
    std::vector<TextQuad> rules;
    /// One for each character without the tags, in reading order.
    std::vector<CharacterCell> characters;
    std::vector<std::string> links;
    /// Round all lines.
    Rect bounds;
    /// After auto-sizing.
    float fontSize = 0;
    int lineCount = 0;

    /// The identifier of the link at the point.
    std::optional<std::string> LinkAt(Vector2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// The size that the text needs when its lines may be this wide; an auto-sized text is measured at its largest.
Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = Infinity);

}  // namespace Tavo
