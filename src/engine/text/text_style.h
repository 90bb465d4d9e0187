#pragma once

#include <cstdint>

#include "engine/core/enum_info.h"
#include "engine/math/color.h"

namespace Tavo {

/// Flags for the look of letters.
enum class FontStyle : std::int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};
TAVO_ENUM(FontStyle, Normal, Bold, Italic, Underline, LowerCase, UpperCase, SmallCaps, Strikethrough, Superscript,
          Subscript, Highlight)

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Has(FontStyle styles, FontStyle style) {
    return (static_cast<std::int32_t>(styles) & static_cast<std::int32_t>(style)) != 0;
}

/// One of nine places in a rectangle, row by row.
enum class Alignment : std::int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
TAVO_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The place as fractions of the rectangle, measured from its top left corner.
constexpr float ShareFromLeft(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) / 2; }
constexpr float ShareFromTop(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    return static_cast<float>(row) / 2;
}

/// Everything but the words and the box that decides how a text is laid out.
struct TextStyle {
    /// The height of an em, in the box's units.
    float fontSize = 36;
    /// Ignores `fontSize` and takes the largest size within the limits at which the text fits its box.
    bool autoSize = false;
    float minFontSize = 18;
    float maxFontSize = 72;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1, 1};
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Everything but words of left-to-right scripts runs from the right, digits included.
    bool rightToLeft = false;
    /// Whether tags are obeyed or shown.
    bool markup = true;
    /// Extra room, in hundredths of an em.
    float lineSpacing = 0;
    float characterSpacing = 0;
    float wordSpacing = 0;
    float paragraphSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Tavo
