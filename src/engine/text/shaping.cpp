/*
 * Turns styled text into glyphs measured in ems, and later puts the glyphs of a finished line in
 * display order. Shape gives each character a font and a direction, shapes each run of equal
 * neighbours in one go, and then adds the style's spacing. The glyphs stay in reading order, which
 * line breaking needs, so ReorderForDisplay must wait until the lines are known.
 */
#include "engine/text/shaping.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace Tavo {
namespace {

/// What the characters of one run have in common.
struct RunKey {
    const Font* font = nullptr;
    bool rightToLeft = false;

    bool operator==(const RunKey&) const = default;
};

/// Letters run the way of their script. Other characters run against the paragraph only between two letters that do.
std::vector<RunKey> ResolveDirections(std::u32string_view text, bool paragraph) {
    // Every character starts out running with the paragraph; the loop then turns round the
    // stretches that run against it.
    std::vector<RunKey> keys(text.size(), {nullptr, paragraph});
    // One past the last letter that ran against the paragraph, or npos when none is pending.
    size_t stretchEnd = text.npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (Unicode::IsLetter(text[i]) && Unicode::IsRightToLeft(text[i]) != paragraph) {
            // Also turns what lies between two such letters. With letters at 0 and 3 and spaces at
            // 1 and 2, the letter at 3 turns 1 to 3. Spaces after the last one stay with the
            // paragraph.
            for (size_t j = std::min(stretchEnd, i); j <= i; ++j) keys[j].rightToLeft = !paragraph;
            stretchEnd = i + 1;
        } else if (Unicode::IsLetter(text[i]) || text[i] == U'\n') {
            stretchEnd = text.npos;
        }
    }
    return keys;
}

std::vector<RunKey> Itemise(const StyledText& text, bool rightToLeft) {
    std::vector<RunKey> keys = ResolveDirections(text.characters, rightToLeft);
    for (size_t i = 0; i < keys.size(); ++i) {
        const char32_t c = text.characters[i];
        // A mark takes the font and direction of the character before it, so that both land in one
        // run. At the start of a text or after a line feed there is none to take, and it gets a
        // font of its own.
        if (Unicode::IsMark(c) && i > 0 && keys[i - 1].font)
            keys[i] = keys[i - 1];
        else if (c != U'\n')
            keys[i].font = &Fonts::For(c, Has(text.looks[i].style, FontStyle::Bold));
    }
    return keys;
}

void AppendRun(std::u32string_view text, size_t first, size_t end, RunKey key, std::vector<ShapedGlyph>& shaped) {
    std::vector<FontGlyph> glyphs;
    if (key.font)
        key.font->Shape(text, first, end - first, key.rightToLeft, glyphs);
    else
        glyphs.push_back({.character = static_cast<std::uint32_t>(first)});

    for (const FontGlyph& glyph : glyphs) {
        const size_t i = glyph.character;
        // Several glyphs may come from one character, and only the first of them starts it and may
        // start a line.
        const bool starts = shaped.empty() || shaped.back().character != i;
        const bool mayBreak = starts && i > 0 && Unicode::MayBreakBetween(text[i - 1], text[i]);
        shaped.push_back({glyph, key.font, key.rightToLeft, Unicode::IsBreakingSpace(text[i]), mayBreak, starts});
    }
}

}  // namespace

std::vector<ShapedGlyph> Shape(const StyledText& text, const TextStyle& style) {
    const std::vector<RunKey> keys = Itemise(text, style.rightToLeft);
    std::vector<ShapedGlyph> shaped;
    for (size_t first = 0, end = 0; first < keys.size(); first = end) {
        // Line feeds have no font and equal keys, so without the font test below two in a row
        // would merge into one run and yield a single glyph.
        end = first + 1;
        while (keys[first].font && end < keys.size() && keys[end] == keys[first]) ++end;
        AppendRun(text.characters, first, end, keys[first], shaped);
    }
    for (ShapedGlyph& glyph : shaped) {
        // Spacing would tear joined scripts apart.
        const bool spaced = glyph.advance > 0 && !Unicode::IsRightToLeft(text.characters[glyph.character]);
        // Glyphs without an advance, such as accents, are left out. Character spacing 10 and word
        // spacing 20 widen a letter by 0.1 em and a space by 0.3 em.
        if (spaced) glyph.advance += (style.characterSpacing + (glyph.isSpace ? style.wordSpacing : 0)) / 100;
    }
    return shaped;
}

void ReorderForDisplay(std::span<ShapedGlyph> line, bool rightToLeft) {
    const auto withParagraph = [&](const ShapedGlyph& glyph) { return glyph.rightToLeft == rightToLeft; };
    // Each stretch that runs against the paragraph is reversed, whatever its fonts. From the left,
    // a b C D e becomes a b D C e if the capitals run from the right. In a paragraph from the
    // right, the final reversal turns such stretches back and everything else round.
    for (auto first = line.begin(); first != line.end();) {
        first = std::find_if_not(first, line.end(), withParagraph);
        const auto end = std::find_if(first, line.end(), withParagraph);
        std::reverse(first, end);
        first = end;
    }
    if (rightToLeft) std::ranges::reverse(line);
}

}  // namespace Tavo
