/*
 * Checks the way from a string to placed glyphs: decoding, font choice, markup, line breaking,
 * alignment, spacing, automatic size, text direction, links and the glyph atlas. Most tests call
 * LayOutText or MeasureText and compare lines, bounds or character boxes, with no scene or host.
 * Widths depend on the fonts, so several expectations are measured first or given a tolerance
 * instead of being written as fixed numbers.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace Tavo {
namespace {

constexpr Rect Box{0, 0, 400, 200};

/// The characters as they stand on the screen, from the left.
std::string AsShown(std::string_view text, const TextStyle& style) {
    // Box i is matched with decoded character i, so the text must hold no markup, whose tags take
    // up no box. It must also fit on one line, since only x is compared.
    const TextLayout layout = LayOutText(text, style, Box);
    const std::u32string characters = Unicode::Decode(text);
    std::multimap<float, char32_t> byPlace;
    for (size_t i = 0; i < characters.size(); ++i) byPlace.emplace(layout.characters[i].box.x, characters[i]);
    std::u32string shown;
    for (const auto& entry : byPlace) shown += entry.second;
    return Unicode::Encode(shown);
}

TEST(Unicode, ReplacesMalformedSequencesAndKeepsTheRest) {
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("aЯ猫😀")), "aЯ猫😀");
    // A damaged sequence of any length gives one replacement character, and the z after it
    // survives. That letter must not be a hex digit, or the \x escape would swallow it.
    for (const char* damaged : {"\x80z", "\xD0z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z"}) {
        EXPECT_EQ(Unicode::Decode(damaged), U"\uFFFDz");
    }
    EXPECT_EQ(Unicode::ToUpper("ёж été"), "ЁЖ ÉTÉ");
}

TEST(Fonts, CoverEveryLanguageOfTheApp) {
    // The plus turns the character into an integer, so a failure prints its code point.
    for (const char32_t c : std::u32string_view(U"ßğїç猫ね貓한م")) EXPECT_TRUE(Fonts::For(c, false).Has(c)) << +c;
}

TEST(Markup, ObeysKnownTagsAndShowsTheRest) {
    // The tags overlap on purpose: size ends while bold is still open, so b has size 20 and c is
    // back at the given 50 but still bold. The unknown tag, the lone < and the closing tag without
    // an opening one remain as text.
    const StyledText text = ParseMarkup("<size=20>a<b>b</size>c</b><color=#f00>d</color> 1<2 <odd></i>", {});
    EXPECT_EQ(text.characters, U"abcd 1<2 <odd></i>");
    EXPECT_EQ(text.looks[1].Size(50), 20);
    EXPECT_EQ(text.looks[2].Size(50), 50);
    EXPECT_EQ(text.looks[2].style, FontStyle::Bold);
    EXPECT_EQ(text.looks[3].color, Colors::Red);
    EXPECT_EQ(text.looks[4].color, Colors::White);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    const float twoWords = MeasureText("cat cat", {}).x;
    // A width of exactly two words still fits, and one unit less breaks. Spaces at a break make no
    // line of their own, and an empty line counts. A width of 75 holds two cats; the full stop may
    // not begin a line, so it takes the second cat down with it, giving three lines. A width of 1
    // still places one letter on each line.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"", 100, 0},
        {"cat cat", twoWords, 1},
        {"cat cat", twoWords - 1, 2},
        {"cat\n\ncat", 400, 3},
        {"cat cat     cat", twoWords, 2},
        {"猫猫猫猫", 75, 2},
        {"猫猫。猫", 75, 3},
        {"mmm", 1, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(LayOutText(text, {}, {0, 0, width, 100}).lineCount, lines) << text;
    }
    EXPECT_EQ(LayOutText("cat cat", {.wrap = false}, {0, 0, 10, 100}).lineCount, 1);
}

TEST(TextLayout, AlignsTheBlockInItsBox) {
    const auto boundsAt = [](Alignment alignment) {
        return LayOutText("a\nbb ", {.alignment = alignment}, Box).bounds;
    };
    // Here y grows upwards, so the top edge of the box is 200 and the bottom edge is 0.
    EXPECT_FLOAT_EQ(boundsAt(Alignment::TopLeft).YMax(), 200);
    EXPECT_FLOAT_EQ(boundsAt(Alignment::TopLeft).x, 0);
    EXPECT_NEAR(Distance(boundsAt(Alignment::Center).Center(), Box.Center()), 0, 1e-3);
    EXPECT_FLOAT_EQ(boundsAt(Alignment::BottomRight).XMax(), 400);
    EXPECT_NEAR(boundsAt(Alignment::BottomRight).y, 0, 1e-3);
}

TEST(TextLayout, SpacingsAreHundredthsOfAnEm) {
    // At size 100 a hundredth of an em is one unit. Three characters in the wider line add 3 x 10,
    // the single space adds 10, and the one line break adds -10 + 30 = 20.
    const Vector2 plain = MeasureText("a b\nc", {.fontSize = 100});
    EXPECT_NEAR(MeasureText("a b\nc", {.fontSize = 100, .characterSpacing = 10}).x, plain.x + 30, 0.01);
    EXPECT_NEAR(MeasureText("a b\nc", {.fontSize = 100, .wordSpacing = 10}).x, plain.x + 10, 0.01);
    EXPECT_NEAR(MeasureText("a b\nc", {.fontSize = 100, .lineSpacing = -10, .paragraphSpacing = 30}).y, plain.y + 20,
                0.01);
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextStyle style{.autoSize = true, .minFontSize = 10, .maxFontSize = 120};
    const TextLayout word = LayOutText("Schmetterling", style, Box);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_NEAR(word.bounds.width, Box.width, 2);
    EXPECT_EQ(LayOutText("a", style, Box).fontSize, 120);
    // The minimum size holds even when the word cannot fit.
    EXPECT_EQ(LayOutText("Schmetterling", style, {0, 0, 5, 5}).fontSize, 10);
}

TEST(TextLayout, OrdersMixedDirections) {
    // Editors may reorder these literals on display, so read them in stored order: the strings on
    // the right list characters from the left edge of the screen.
    EXPECT_EQ(AsShown("a قط بط 12", {}), "a طب طق 12");
    EXPECT_EQ(AsShown("قط ab cd 12", {.rightToLeft = true}), "21 ab cd طق");
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    // Tags are not counted as characters, so indices 0, 1 and 2 are a, b and c.
    const TextLayout layout = LayOutText(R"(<link="one">a</link>b<link="https://x/?y=2">c</link>)", {}, Box);
    EXPECT_EQ(layout.LinkAt(layout.characters[0].box.Center()), "one");
    EXPECT_EQ(layout.LinkAt(layout.characters[1].box.Center()), std::nullopt);
    EXPECT_EQ(layout.LinkAt(layout.characters[2].box.Center()), "https://x/?y=2");
}

TEST(GlyphAtlas, KeepsEarlierGlyphsWhileItGrows) {
    const Rect stem = LayOutText("I", {}, Box).glyphs.at(0).texels;
    // A live reference, read again after the growth, which is why the old height is copied into an
    // int.
    const GreyImage& image = GlyphAtlas::Shared().Image();
    const int heightBefore = image.height;
    std::u32string many;
    for (char32_t c = U'一'; c < U'一' + 80; ++c) many += c;
    LayOutText(Unicode::Encode(many), {}, Box);

    const auto levelAt = [&](Vector2 texel) { return image.pixels[ToInt(texel.y) * image.width + ToInt(texel.x)]; };
    EXPECT_GT(image.height, heightBefore);
    // The texels of the stem were noted before the growth; bright in the middle and dark at the
    // corner means that the glyph is still in its old place.
    EXPECT_GT(levelAt(stem.Center()), 140);
    EXPECT_LT(levelAt(stem.Min()), 5);
}

}  // namespace
}  // namespace Tavo
