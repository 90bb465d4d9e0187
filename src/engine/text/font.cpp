/*
 * Opens a font file with FreeType for glyph images and with HarfBuzz for shaping, and picks a font
 * for a character. Shaping yields glyph numbers, which the rasteriser takes for the same font.
 * Both methods are const yet work in buffers that the font keeps, so calls on one font must not
 * overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/text/font_files.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Tavo {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

constexpr int SubpixelsPerPixel = 64;
constexpr int ThickeningsPerEm = 28;

int RoundUpToEven(unsigned value) { return static_cast<int>(value + value % 2); }

}  // namespace

// Members are destroyed in reverse order, so the face goes before the library that made it.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Font::Font(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    handles->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }
    handles->face.reset(face);

    // HarfBuzz counts references: the font keeps the tables and these keep the blob, so both local
    // handles may go.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

bool Font::Has(char32_t c) const { return FT_Get_Char_Index(handles->face.get(), c) != 0; }

bool Font::IsBold() const { return (handles->face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

void Font::Shape(std::u32string_view text, size_t first, size_t count, bool rightToLeft,
                 std::vector<FontGlyph>& glyphs) const {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, not just the run, so that letters at its ends can take their joined
    // forms from neighbours outside it. Clusters count from the start of the text too.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);

    // Early readers should see every letter by itself.
    constexpr hb_feature_t NoOptionalLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(handles->shaper.get(), buffer, &NoOptionalLigatures, 1);
    // HarfBuzz returns such runs from left to right, which is the reverse of reading order.
    if (rightToLeft) hb_buffer_reverse(buffer);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems.
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / handles->face->units_per_EM; };
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset),
                          ems(positions[i].y_offset)});
    }
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, int pixelsPerEm, int margin, bool thicken) const {
    FT_Face face = handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // At 128 pixels per em this is 128 * 64 / 28 = 292 subpixels, about 4.6 pixels.
    if (thicken) FT_Outline_Embolden(&face->glyph->outline, pixelsPerEm * SubpixelsPerPixel / ThickeningsPerEm);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& ink = face->glyph->bitmap;
    if (ink.width == 0 || ink.rows == 0) return {};

    const int rows = static_cast<int>(ink.rows);
    // Ink 7 wide with a margin of 20 gives 8 + 40 = 48; the spare column lies on the right, a
    // spare row on top.
    GreyImage image{RoundUpToEven(ink.width) + 2 * margin, RoundUpToEven(ink.rows) + 2 * margin, {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < rows; ++y) {
        // FreeType's first row is the top one, the image's the bottom one. Rows are pitch bytes
        // apart, which may exceed the width.
        std::copy_n(ink.buffer + (rows - 1 - y) * ink.pitch, ink.width,
                    &image.pixels[(y + margin) * image.width + margin]);
    }
    return {std::move(image), face->glyph->bitmap_left - margin, face->glyph->bitmap_top - rows - margin};
}

namespace Fonts {
namespace {

enum Slot { Regular, Bold, Arabic, EastAsian, SlotCount };

const Font& Loaded(Slot slot) {
    // In the order of Slot, whose values index both arrays.
    constexpr std::array Names{"andika/Andika-Regular.ttf", "andika/Andika-Bold.ttf", DejaVuSans,
                               "wqy/wqy-microhei.ttc"};
    static std::array<std::optional<Font>, SlotCount> fonts;
    if (!fonts[slot]) fonts[slot].emplace(Locate(Names[slot]));
    return *fonts[slot];
}

}  // namespace

const Font& For(char32_t c, bool bold) {
    const Slot typeface = bold ? Bold : Regular;
    // The fallbacks are the same for bold text, and each is loaded only when the fonts before it
    // lack the character.
    for (const Slot slot : {typeface, Arabic, EastAsian}) {
        if (Loaded(slot).Has(c)) return Loaded(slot);
    }
    return Loaded(typeface);
}

}  // namespace Fonts

}  // namespace Tavo
