#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/math/rect.h"
#include "engine/text/distance_field.h"

namespace Tavo {

class Font;

/// Where a glyph's distance field lies: round the pen in ems, and in the atlas in texels. Both are empty without ink.
struct AtlasGlyph {
    Rect quad;
    Rect texels;
};

/// The distance fields of all glyphs shown so far, packed in shelves. One field serves every size and outline.
/// Glyphs are addressed in texels and the image only grows upwards, so a mesh once built stays valid.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 64;
    /// How far the field reaches beyond a glyph's edge, in texels: the widest outline.
    static constexpr int Spread = 10;

    static GlyphAtlas& Shared();

    GlyphAtlas();

    const AtlasGlyph& Find(const Font& font, std::uint32_t glyph, bool thicken);
    /// Texels that lie wholly inside ink, for underlines and the like.
    Rect Solid() const;

    const GreyImage& Image() const { return image; }
    /// Grows whenever the image changes.
    int Version() const { return version; }

private:
    AtlasGlyph Render(const Font& font, std::uint32_t glyph, bool thicken);
    std::optional<Rect> Insert(const GreyImage& field);

    GreyImage image;
    std::map<std::tuple<const Font*, std::uint32_t, bool>, AtlasGlyph> glyphs;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int version = 0;
};

}  // namespace Tavo
