/*
 * Caches glyphs' distance fields in one image. A first request rasterises the glyph at twice the
 * atlas's scale, halves it into a distance field and packs that into the current shelf; later ones
 * return the stored entry. Shelves fill from left to right and stack upwards.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/text/font.h"

namespace Tavo {
namespace {

constexpr int Width = 2048;
constexpr int FirstHeight = 128;
constexpr int MaxHeight = 4096;
constexpr int SolidSide = 4;
constexpr int Gap = 1;
constexpr int Oversampling = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : image{Width, FirstHeight, std::vector<std::uint8_t>(size_t{Width} * FirstHeight)} {
    // Must come first: Solid() counts on this block lying at the origin.
    Insert({SolidSide, SolidSide, std::vector<std::uint8_t>(size_t{SolidSide} * SolidSide, 255)});
}

// One texel in from the block's sides, so that texture filtering at the edge still meets only full
// ink.
Rect GlyphAtlas::Solid() const { return {1, 1, SolidSide - 2, SolidSide - 2}; }

const AtlasGlyph& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, bool thicken) {
    // Empty results are stored as well, so a glyph without ink or room is not tried again.
    const auto [entry, isNew] = glyphs.try_emplace({&font, glyph, thicken});
    if (isNew) entry->second = Render(font, glyph, thicken);
    return entry->second;
}

AtlasGlyph GlyphAtlas::Render(const Font& font, std::uint32_t glyph, bool thicken) {
    constexpr int PixelsPerEm = TexelsPerEm * Oversampling;
    const GlyphBitmap bitmap = font.Rasterise(glyph, PixelsPerEm, Spread * Oversampling, thicken);
    if (bitmap.coverage.pixels.empty()) return {};

    const std::optional<Rect> texels = Insert(HalfSizeDistanceField(bitmap.coverage, Spread));
    if (!texels) {
        EngineLog::Warning("The glyph atlas is full: a glyph is left out");
        return {};
    }
    const auto ems = [](int pixels) { return static_cast<float>(pixels) / PixelsPerEm; };
    // The quad includes the margin: 64 pixels of coverage at 128 per em make 0.5 em and 32 texels.
    return {{ems(bitmap.left), ems(bitmap.bottom), ems(bitmap.coverage.width), ems(bitmap.coverage.height)}, *texels};
}

std::optional<Rect> GlyphAtlas::Insert(const GreyImage& field) {
    if (shelfX + field.width > Width) {
        shelfY += shelfHeight + Gap;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + field.height > MaxHeight || field.width > Width) return std::nullopt;
    while (shelfY + field.height > image.height) image.height *= 2;
    // The width is fixed, so new rows go behind the old ones and earlier texels keep their place.
    image.pixels.resize(static_cast<size_t>(Width) * image.height);

    for (int y = 0; y < field.height; ++y) {
        std::copy_n(&field.pixels[y * field.width], field.width, &image.pixels[(shelfY + y) * Width + shelfX]);
    }
    const Rect texels = Rect::FromPositionSize(Vector2(shelfX, shelfY), Vector2(field.width, field.height));
    shelfX += field.width + Gap;
    shelfHeight = std::max(shelfHeight, field.height);
    ++version;
    return texels;
}

}  // namespace Tavo
