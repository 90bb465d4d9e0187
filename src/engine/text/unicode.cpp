/*
 * Converts between UTF-8 and code points and answers what shaping and line breaking ask about a
 * character. Decode takes one character at a time off the front of its input and replaces
 * malformed ones, so it accepts any bytes. Categories and scripts come from HarfBuzz, and capitals
 * from the C library under a fixed locale. MayBreakBetween builds on these tests to say where a
 * line may end.
 */
#include "engine/text/unicode.h"

#include <hb.h>

#include <bit>
#include <clocale>
#include <cwctype>

namespace Tavo::Unicode {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

locale_t NeutralLocale() {
    // Created on first use and kept from then on. It is null where the system has no such locale,
    // and then ToUpper and ToLower fall back on the current one.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

hb_unicode_general_category_t Category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

// Relies on the order of HarfBuzz's enumeration, in which the kinds of letter, of mark and of
// number each lie side by side.
bool CategoryWithin(char32_t c, hb_unicode_general_category_t first, hb_unicode_general_category_t last) {
    const auto category = Category(c);
    return category >= first && category <= last;
}

/// Chinese and Japanese are written without spaces, so their lines may end between any two characters.
bool IsIdeographic(char32_t c) {
    // The first range takes in kana as well. Hangul syllables, from U+AC00, lie outside, so Korean
    // words break at spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Needs at least one byte and always removes at least one, which is what ends Decode's loop.
char32_t TakeCharacter(std::string_view& utf8) {
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence. None means ASCII, and a
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // E2 82 AC has length 3: the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC,
    // the euro sign.
    char32_t c = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so it starts the next character: E2 41
        // gives a replacement and then A.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return Replacement;
        c = c << 6 | static_cast<char32_t>(utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // Refuses overlong forms too: C0 80 would yield 0, which is below the 0x80 that two bytes must
    // reach.
    return c < SmallestOfLength[length] || c > 0x10FFFF || surrogate ? Replacement : c;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) text += TakeCharacter(utf8);
    return text;
}

std::string Encode(std::u32string_view text) {
    constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string utf8;
    for (const char32_t c : text) {
        // The number of bytes after the lead. U+00E9 needs one and becomes C3 A9.
        const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        utf8 += static_cast<char>(LeadBits[trailing] | c >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return utf8;
}

// Maps one character to one, so replacing characters in place never changes their number.
char32_t ToUpper(char32_t c) { return NeutralLocale() ? towupper_l(c, NeutralLocale()) : std::towupper(c); }
char32_t ToLower(char32_t c) { return NeutralLocale() ? towlower_l(c, NeutralLocale()) : std::towlower(c); }

std::string ToUpper(std::string_view utf8) {
    std::u32string text = Decode(utf8);
    for (char32_t& c : text) c = ToUpper(c);
    return Encode(text);
}

bool IsNumber(char32_t c) {
    return CategoryWithin(c, HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER, HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER);
}

bool IsLetter(char32_t c) {
    return CategoryWithin(c, HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER,
                          HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER);
}

bool IsMark(char32_t c) {
    return CategoryWithin(c, HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK, HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK);
}

// The no-break space is not among these, so it holds its neighbours together.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B'; }

bool IsRightToLeft(char32_t c) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    // Digits and punctuation give false even in a right-to-left script, which leaves their
    // direction to the letters around them.
    return IsLetter(c) && hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"、。，．：；！？）」』】》〉ー・々ゃゅょっャュョッァィゥェォ,.:;!?)";
    constexpr std::u32string_view NeverLast = U"（「『【《〈(";
    // No break before a space keeps it at the end of its line. The prohibitions come before the
    // permissions below, so a question mark stays with its word even across a space.
    if (IsBreakingSpace(after) || IsMark(after)) return false;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return IsBreakingSpace(before) || (before == U'-' && IsLetter(after)) || IsIdeographic(before) ||
           IsIdeographic(after);
}

}  // namespace Tavo::Unicode
