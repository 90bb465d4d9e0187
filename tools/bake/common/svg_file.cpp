/*
 * Holds one SVG text in two forms: a pugixml tree for looking up attributes and a librsvg handle
 * for drawing. Number and Point build on Numbers, and bad content ends in a ContentError. Render
 * draws through cairo and converts the result to a Picture, which InkOf scans to measure an
 * element. Restyle changes the handle alone, so attributes read afterwards are still those of the
 * text.
 */
#include "bake/common/svg_file.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "bake/common/content_error.h"
#include "bake/common/svg_numbers.h"
#include "engine/core/bytes.h"

namespace Tavo::Bake {
namespace {

/// Makes a librsvg call that takes an error as its last argument, and throws that error.
template <class Call>
void Checked(std::string_view file, Call call) {
    GError* error = nullptr;
    call(&error);
    // Frees the error even when the next line throws.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error) throw ContentError(file, "svg", error->message);
}

/// From cairo's premultiplied ARGB.
Color32 ToStraightColor(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplying, and the added alpha / 2 rounds to nearest: a channel of 64 at
        // alpha 128 gives 128.
        return static_cast<std::uint8_t>(((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void CopyBottomUp(cairo_surface_t* surface, Picture& picture) {
    // Cairo may hold drawing back, so it has to finish before the pixels are read directly.
    cairo_surface_flush(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    Color32* target = picture.pixels.data();
    // Cairo stores the top row first, the picture its bottom row first.
    for (int y = picture.height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
        for (int x = 0; x < picture.width; ++x) *target++ = ToStraightColor(row[x]);
    }
}

}  // namespace

SvgFile::SvgFile(std::string fileName, std::string_view text)
    : name(std::move(fileName)), handle(nullptr, g_object_unref) {
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw ContentError(name, fmt::format("byte {}", parsed.offset), parsed.description());
    }
    const std::vector<float> box = Numbers(Root(), "viewBox", 4);
    if (box.empty() || box[2] <= 0 || box[3] <= 0) Fail(Root(), "viewBox", "must give the picture's area");
    viewBox = {box[0], box[1], box[2], box[3]};
    Checked(name,
            [&](GError** error) { handle.reset(rsvg_handle_new_from_data(AsBytes(text).data(), text.size(), error)); });
}

std::vector<float> SvgFile::Numbers(pugi::xml_node element, const char* attribute, std::optional<int> count) const {
    if (!element.attribute(attribute)) return {};
    const auto numbers = ParseNumbers(element.attribute(attribute).value());
    if (!numbers) Fail(element, attribute, "must hold plain numbers");
    if (count && std::ssize(*numbers) != *count)
        Fail(element, attribute, fmt::format("must hold {} number(s)", *count));
    return *numbers;
}

float SvgFile::Number(pugi::xml_node element, const char* attribute, float fallback) const {
    const std::vector<float> numbers = Numbers(element, attribute, 1);
    // Numbers has enforced the count of 1, so an empty result can only mean that the attribute is
    // absent.
    return numbers.empty() ? fallback : numbers[0];
}

Vector2 SvgFile::Point(pugi::xml_node element, const char* attribute, Vector2 fallback) const {
    const std::vector<float> numbers = Numbers(element, attribute, 2);
    return numbers.empty() ? fallback : Vector2(numbers[0], numbers[1]);
}

// An element without an id is reported under its closest ancestor that has one, or as "svg" when
// none does.
void SvgFile::Fail(pugi::xml_node element, std::string_view attribute, std::string_view reason) const {
    while (element && !element.attribute("id")) element = element.parent();
    throw ContentError(name, fmt::format("{}.{}", element.attribute("id").as_string("svg"), attribute), reason);
}

void SvgFile::Restyle(std::string_view css) {
    Checked(name,
            [&](GError** error) { rsvg_handle_set_stylesheet(handle.get(), AsBytes(css).data(), css.size(), error); });
}

// librsvg can measure an element too, but misplaces the parts that are translucent.
Rect SvgFile::InkOf(const std::string& id) const {
    constexpr float CoarseScale = 0.125f;
    // A pixel covers about 8 units here, so the area can exceed the ink by nearly that much on
    // each side. Ink outside the view box is not seen.
    const Picture picture = Render(viewBox, CoarseScale, id);
    // Render rounds to whole pixels, so the true size is worked out: 90 units become 11 pixels of
    // about 8.18 units.
    const Vector2 pixelSize = viewBox.Size() / Vector2(picture.width, picture.height);
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Here y counts down from the top as on the page, so the picture's row is mirrored.
            if (picture.At(x, picture.height - 1 - y).a == 0) continue;
            min = glm::min(min, Vector2(x, y));
            max = glm::max(max, Vector2(x + 1, y + 1));
        }
    }
    // The bounds start inverted and stay so when no pixel has ink.
    if (min.x > max.x) throw ContentError(name, id, "draws nothing on the page");
    return Rect::FromMinMax(viewBox.Min() + min * pixelSize, viewBox.Min() + max * pixelSize);
}

Picture SvgFile::Render(Rect area, float scale, const std::string& id) const {
    Picture picture(std::max(1, RoundToInt(area.width * scale)), std::max(1, RoundToInt(area.height * scale)));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    // Uses the rounded picture size instead of `scale`, so that the area fills the picture
    // exactly.
    cairo_scale(canvas.get(), picture.width / double{area.width}, picture.height / double{area.height});
    cairo_translate(canvas.get(), -area.x, -area.y);

    // A viewport equal to the view box keeps one canvas unit equal to one page unit.
    const RsvgRectangle viewport{viewBox.x, viewBox.y, viewBox.width, viewBox.height};
    const std::string layer = "#" + id;
    Checked(name, [&](GError** error) {
        rsvg_handle_render_layer(handle.get(), canvas.get(), id.empty() ? nullptr : layer.c_str(), &viewport, error);
    });
    CopyBottomUp(surface.get(), picture);
    return picture;
}

}  // namespace Tavo::Bake
