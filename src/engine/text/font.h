#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/distance_field.h"

namespace Tavo {

/// A glyph that the shaper chose, with its measures in ems.
struct FontGlyph {
    std::uint32_t id = 0;
    /// Index of the first character that it stands for.
    std::uint32_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// A glyph's coverage, and where its bottom left corner lies from the pen, in pixels.
struct GlyphBitmap {
    GreyImage coverage;
    int left = 0;
    int bottom = 0;
};

/// One font file: shapes runs of text and rasterises glyphs.
class Font {
public:
    /// Throws when the file is missing or no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t c) const;
    bool IsBold() const;

    /// Appends the glyphs of text[first, first + count) in reading order.
    void Shape(std::u32string_view text, size_t first, size_t count, bool rightToLeft,
               std::vector<FontGlyph>& glyphs) const;

    /// The bitmap has an even size and an empty `margin` all round; it has no pixels for a glyph without ink.
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelsPerEm, int margin, bool thicken) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

/// The app's typeface, and behind it the fonts for scripts that it lacks. Each is loaded on first use.
namespace Fonts {

/// The first font that has the character; the typeface itself when none has.
const Font& For(char32_t c, bool bold);

}  // namespace Fonts

}  // namespace Tavo
