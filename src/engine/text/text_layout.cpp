/*
 * Breaks a text into lines, finds its size if asked, and places it in a box as textured quads and
 * character cells. A Typesetter parses and shapes the text once, in ems, so that Break can try
 * many font sizes cheaply. LargestFittingSize does just that by halving an interval, and Place
 * breaks the text a last time and emits the quads line by line. Place reorders the shared glyphs
 * for display, so no breaking may follow it on the same Typesetter.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/glyph_atlas.h"
#include "engine/text/shaping.h"

namespace Tavo {
namespace {

// Measures in ems. They are the same for every font, so that a change of language moves no line; the middle of a
// line is the middle of a capital letter.
constexpr float Ascent = 1.0f;
constexpr float Descent = 0.3f;
/// However tight the line spacing, lines stay this far apart and so legible.
constexpr float MinLineAdvance = 1.0f;
constexpr float ItalicSlant = 0.2f;
// Counts in ems of the shrunken character. In a text of size 40 a superscript has an em of 24, so
// it rises by 14.4.
constexpr float SuperscriptRise = 0.6f;
constexpr float SubscriptRise = -0.25f;
// The lower edge of the rule, which therefore spans -0.16 to -0.1 em.
constexpr float UnderlineRise = -0.16f;
constexpr float StrokeRise = 0.24f;
constexpr float RuleThickness = 0.06f;

/// Keeps a text on one line in a box made of its own measured width.
constexpr float FitTolerance = 0.01f;
// Each step halves the interval: limits of 18 and 72 end within 54 / 1024, about 0.05, of each
// other.
constexpr int AutoSizeSteps = 10;

// A half-open range of glyphs. It includes trailing spaces and the line feed, so the next line
// starts exactly at its end.
struct Line {
    size_t first = 0;
    size_t end = 0;
    /// Without trailing spaces.
    float width = 0;
    /// Distance from the top of the text down to the baseline.
    float drop = 0;
};

struct Block {
    std::vector<Line> lines;
    Vector2 size{0};
    bool splitsWord = false;
};

/// A shaped text, which can be broken into lines at any size and placed.
class Typesetter {
public:
    Typesetter(std::string_view utf8, const TextStyle& style)
        : style(style), text(ParseMarkup(utf8, style)), glyphs(Shape(text, style)) {}

    Block Break(float fontSize, float maxWidth) const {
        Block block;
        if (!style.wrap) maxWidth = Infinity;
        // NextLine takes at least one glyph even when none fits, so this loop ends at any width.
        for (size_t first = 0; first < glyphs.size(); first = block.lines.back().end) {
            Stack(block, NextLine(first, fontSize, maxWidth + FitTolerance, block.splitsWord), fontSize);
        }
        // A line feed at the very end opens one more line, which has no glyphs: "a" and a line
        // feed make two lines.
        if (!glyphs.empty() && glyphs.back().IsLineFeed()) Stack(block, {glyphs.size(), glyphs.size()}, fontSize);
        return block;
    }

    float LargestFittingSize(Vector2 room) const {
        const auto fits = [&](float fontSize) {
            const Block block = Break(fontSize, room.x);
            // A split word counts as not fitting, even if the lines would fit the box.
            return !block.splitsWord && block.size.x <= room.x + FitTolerance && block.size.y <= room.y + FitTolerance;
        };
        if (fits(style.maxFontSize)) return style.maxFontSize;
        // The smallest size is not tried: when nothing larger fits, it is returned even if the
        // text overflows. Taking the minimum keeps the result within the maximum when the limits
        // are the wrong way round.
        float fitting = std::min(style.minFontSize, style.maxFontSize);
        float tooLarge = style.maxFontSize;
        // Halving relies on a text that fits at one size fitting at smaller ones too. From 18 and
        // 72 the first try is 45.
        for (int step = 0; step < AutoSizeSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    TextLayout Place(float fontSize, const Rect& box) {
        const Block block = Break(fontSize, box.width);
        // Each line is aligned by its own width: centred in a box 100 wide, a line of 40 starts 30
        // from the left. A line wider than the box sticks out instead.
        const auto leftOf = [&](float width) { return box.x + (box.width - width) * ShareFromLeft(style.alignment); };
        // y points up, so the top is found by going down from the box's upper edge.
        const float top = box.y + box.height - (box.height - block.size.y) * ShareFromTop(style.alignment);

        TextLayout layout;
        // PlaceLine fills the cells by character index. A character without a glyph that starts
        // it, as within a ligature, keeps its default cell and no link.
        layout.characters.resize(text.characters.size());
        layout.links = text.links;
        layout.bounds = {leftOf(block.size.x), top - block.size.y, block.size.x, block.size.y};
        layout.fontSize = fontSize;
        layout.lineCount = static_cast<int>(block.lines.size());
        for (const Line& line : block.lines) PlaceLine(line, {leftOf(line.width), top - line.drop}, layout);
        return layout;
    }

private:
    float SizeOf(const ShapedGlyph& glyph, float fontSize) const { return text.looks[glyph.character].Size(fontSize); }

    /// Takes whole words while they fit; a word that is too long by itself is split.
    Line NextLine(size_t first, float fontSize, float maxWidth, bool& splitsWord) const {
        Line line{first, first};
        std::optional<Line> wholeWords;
        // The pen counts spaces, while the line's width stops at the last glyph that is not one.
        // With advances of 1 and room for 10, "aaaa bbbb cccc" reaches 11 at the first c and falls
        // back to the first two words, 9 wide.
        for (float pen = 0; line.end < glyphs.size(); ++line.end) {
            const ShapedGlyph& glyph = glyphs[line.end];
            if (glyph.IsLineFeed()) return {first, line.end + 1, line.width};
            // Remembered before the glyph is added, so the line ends just before it. The width
            // test keeps leading spaces from making a line of their own.
            if (glyph.mayStartLine && line.width > 0) wholeWords = line;
            pen += glyph.advance * SizeOf(glyph, fontSize);
            // Spaces may hang over the edge and never cause a break.
            if (glyph.isSpace) continue;
            // An accent is not parted from its letter, and a first glyph wider than the room is
            // still taken.
            if (pen > maxWidth && glyph.startsCharacter && line.width > 0) {
                splitsWord |= !wholeWords;
                return wholeWords.value_or(line);
            }
            line.width = pen;
        }
        return line;
    }

    void Stack(Block& block, Line line, float fontSize) const {
        // The largest character sets the height of its line; a line without glyphs takes the font
        // size.
        float em = line.first == line.end ? fontSize : 0;
        for (size_t i = line.first; i < line.end; ++i) em = std::max(em, SizeOf(glyphs[i], fontSize));

        line.drop = block.size.y + Ascent * em;
        if (!block.lines.empty()) {
            // Any line but the first has a glyph before it, so the index is valid.
            const bool startsParagraph = glyphs[line.first - 1].IsLineFeed();
            line.drop += (style.lineSpacing + (startsParagraph ? style.paragraphSpacing : 0)) / 100 * em;
            // At size 36 the first two baselines lie at 36 and 82.8. A line spacing of -50 would
            // pull the second up to 64.8, and this holds it at 72.
            line.drop = std::max(line.drop, block.lines.back().drop + MinLineAdvance * em);
        }
        block.size = {std::max(block.size.x, line.width), line.drop + Descent * em};
        block.lines.push_back(line);
    }

    void PlaceLine(const Line& line, Vector2 pen, TextLayout& layout) {
        // Trailing spaces and the line feed stay out of the reordering, or they would push the
        // visible glyphs of a right-to-left line away from its edge. They get cells but no quads
        // or decorations.
        size_t inkEnd = line.end;
        while (inkEnd > line.first && (glyphs[inkEnd - 1].isSpace || glyphs[inkEnd - 1].IsLineFeed())) --inkEnd;
        ReorderForDisplay(std::span(glyphs).subspan(line.first, inkEnd - line.first), style.rightToLeft);

        for (size_t i = line.first; i < line.end; ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            const CharacterLook& look = text.looks[glyph.character];
            const float em = look.Size(layout.fontSize);
            const Rect cell{pen.x, pen.y - Descent * em, glyph.advance * em, (Ascent + Descent) * em};
            if (glyph.startsCharacter) layout.characters[glyph.character] = {cell, look.link};
            if (i < inkEnd) {
                AddGlyph(glyph, look, pen, layout);
                AddDecorations(look, cell, pen.y, layout);
            }
            pen.x += cell.width;
        }
    }

    static void AddGlyph(const ShapedGlyph& glyph, const CharacterLook& look, Vector2 pen, TextLayout& layout) {
        // The font may be used without a test, since a line feed only ever ends a line and so lies
        // past the ink. Thickening makes up for a font that is not bold itself.
        const bool thicken = Has(look.style, FontStyle::Bold) && !glyph.font->IsBold();
        const AtlasGlyph& field = GlyphAtlas::Shared().Find(*glyph.font, glyph.id, thicken);
        // Nothing to draw, as for a space.
        if (field.quad.width == 0) return;

        const float rise = Has(look.style, FontStyle::Superscript) ? SuperscriptRise
                           : Has(look.style, FontStyle::Subscript) ? SubscriptRise
                                                                   : 0;
        const float slant = Has(look.style, FontStyle::Italic) ? ItalicSlant : 0;
        TextQuad quad{CornersOf(field.quad), field.texels, look.color, pen.y};
        for (Vector2& corner : quad.corners) {
            corner += Vector2(glyph.offsetX, glyph.offsetY + rise);
            // The slant grows with the height above the baseline, rise included: a point 0.7 em up
            // moves 0.14 em to the right.
            corner = pen + Vector2(corner.x + slant * corner.y, corner.y) * look.Size(layout.fontSize);
        }
        layout.glyphs.push_back(quad);
    }

    static void AddDecorations(const CharacterLook& look, const Rect& cell, float baseline, TextLayout& layout) {
        const Rect solid = GlyphAtlas::Shared().Solid();
        const float em = look.Size(layout.fontSize);
        const auto addRule = [&](float rise) {
            // As wide as the cell, so the rules of neighbouring characters join, across the spaces
            // between words too.
            const Rect rule{cell.x, baseline + rise * em, cell.width, RuleThickness * em};
            layout.rules.push_back({CornersOf(rule), solid, look.color, baseline});
        };
        if (Has(look.style, FontStyle::Underline)) addRule(UnderlineRise);
        if (Has(look.style, FontStyle::Strikethrough)) addRule(StrokeRise);
        if (Has(look.style, FontStyle::Highlight)) {
            layout.highlights.push_back({CornersOf(cell), solid, Color(1, 0.9f, 0, 0.4f * look.color.a), baseline});
        }
    }

    static std::array<Vector2, 4> CornersOf(const Rect& rect) {
        return {rect.Min(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
    }

    // Held by reference, so the style must outlive the Typesetter.
    const TextStyle& style;
    // Must be declared before the glyphs, which are shaped from it during construction.
    StyledText text;
    std::vector<ShapedGlyph> glyphs;
};

}  // namespace

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const CharacterCell& cell : characters) {
        if (cell.link >= 0 && cell.box.Contains(point)) return links[cell.link];
    }
    return std::nullopt;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    Typesetter typesetter(text, style);
    // The size is settled before Place starts to reorder the glyphs.
    return typesetter.Place(style.autoSize ? typesetter.LargestFittingSize({box.width, box.height}) : style.fontSize,
                            box);
}

Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return Typesetter(text, style).Break(style.autoSize ? style.maxFontSize : style.fontSize, maxWidth).size;
}

}  // namespace Tavo
