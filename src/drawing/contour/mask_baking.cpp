/*
 * Turns a mask's four distance fields into coverages and composes pictures from them, pixel by
 * pixel. BakeCoverages has to run first, because ComposeGuide and PaintingOverFilling read
 * coverages and not distances. The guide uses all four channels, the filling only the red one.
 * Blending is done in integers, with 255 as full weight.
 */
#include "drawing/contour/mask_baking.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Tavo::ToolKit {
namespace {

constexpr std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

/// Rises from no coverage at a level of a distance field to full coverage an edge's width above it.
class Ramp {
public:
    // An edge width of 0.1 gives a slope of 10. With a level of 127, top is then 127 + 25 - 1 =
    // 151: a value of 128 gives 10, 151 gives 240, and 152 already gives 255. Very wide edges
    // round the slope to 0, hence the guard on the division.
    Ramp(float edgeWidth, float levelOffset)
        : level(ToInt(Clamp((levelOffset * (-edgeWidth / 2) + 0.5f) * 255, -1024, 1024))),
          slope(edgeWidth > 1.0f / 255 ? RoundToInt(1 / edgeWidth) : 255),
          top(level + 255 / std::max(slope, 1) - 1) {}

    std::uint8_t operator()(int value) const {
        // Up to top the product stays below 255, so the cast to a byte never wraps.
        return value <= level ? 0 : value <= top ? Byte((value - level) * slope) : 255;
    }

private:
    int level;
    int slope;
    int top;
};

// Adding 255 before dividing by 256 makes the ends exact: k = 255 returns x and k = 0 returns y.
constexpr std::uint8_t Mix(int x, int y, int k) { return Byte((k * x + (255 - k) * y + 255) / 256); }

constexpr Color32 Mix(Color32 x, Color32 y, int k, std::uint8_t alpha) {
    return {Mix(x.r, y.r, k), Mix(x.g, y.g, k), Mix(x.b, y.b, k), alpha};
}

constexpr Color32 WithAlpha(Color32 color, std::uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

Color32 GuidePixel(Color32 coverage, const GuideColors& colors) {
    // A layer whose colour has zero alpha is switched off by treating its coverage as 0.
    const int filling = colors.r.a != 0 ? coverage.r : 0;
    const int area = colors.g.a != 0 ? coverage.g : 0;
    const int line = colors.b.a != 0 ? coverage.b : 0;
    const int dash = colors.a.a != 0 ? coverage.a : 0;
    // The layer with more coverage becomes the base, and the filling wins a tie. The two are not
    // blended with each other.
    const Color32 base = filling >= area ? colors.r : colors.g;

    if (dash == 255) return WithAlpha(colors.a, 255);
    if (dash > 0) {
        // The edge of a dash fades into the line's colour, and its alpha into the line's coverage.
        // Over a full line an opaque dash keeps alpha 255, so the base is not needed.
        const Color32 edge = Mix(colors.a, colors.b, dash, Mix(colors.a.a, line, dash));
        return edge.a == 255 ? edge : Mix(edge, base, edge.a, Mix(edge.a, base.a, edge.a));
    }
    if (line == 255) return WithAlpha(colors.b, 255);
    if (line > 0) return Mix(colors.b, base, line, Mix(colors.b.a, base.a, line));
    // Without any coverage the alpha comes to 0.
    return filling != 0 ? colors.r : WithAlpha(colors.g, Mix(colors.g.a, 0, area));
}

// Both weights are scaled by 255. A paint alpha of 128 over a filling alpha of 255 gives 32640 +
// 32385 = 65025, hence a final alpha of 255.
Color32 OverFilling(Color32 paint, Color32 filling, int fillingAlpha) {
    const int above = 255 * paint.a;
    const int below = (255 - paint.a) * fillingAlpha;
    const int total = above + below;
    // Two transparent layers would otherwise lead to a division by zero.
    if (total == 0) return {};
    const auto mix = [=](int top, int bottom) { return Byte((above * top + below * bottom) / total); };
    return {mix(paint.r, filling.r), mix(paint.g, filling.g), mix(paint.b, filling.b), Byte(total / 255)};
}

}  // namespace

// A field shown at its own size gives 2 * 1.414 / 255, about 0.011. Showing it larger narrows the
// edge.
float EdgeWidth(Vector2 maskDFSize, Int2D size) { return 2 * Length(maskDFSize / Vector2(size.X, size.Y) / 255.0f); }

void BakeCoverages(Pixmap<Color32>& fields, const MaskCutoff& cutoff) {
    const Ramp red(cutoff.edgeWidth, cutoff.levelOffset.x);
    const Ramp green(cutoff.edgeWidth, cutoff.levelOffset.y);
    const Ramp blue(cutoff.edgeWidth, cutoff.levelOffset.z);
    const Ramp alpha(cutoff.edgeWidth, cutoff.levelOffset.w);
    const float ratio = cutoff.dashContourRatio;
    for (Color32& pixel : fields.Span()) {
        // A ratio of 0 keeps the dashes' own field and 1 replaces it with the line's. This needs
        // the raw blue value, so it comes before the pixel is overwritten.
        const int dash = ToInt(static_cast<float>(pixel.a) + ratio * static_cast<float>(pixel.b - pixel.a));
        pixel = {red(pixel.r), green(pixel.g), blue(pixel.b), alpha(dash)};
    }
}

Pixmap<Color32> ComposeGuide(const Pixmap<Color32>& coverages, const GuideColors& colors) {
    Pixmap<Color32> guide(coverages.Size());
    std::ranges::transform(coverages.Span(), guide.Span().begin(),
                           [colors](Color32 coverage) { return GuidePixel(coverage, colors); });
    return guide;
}

Pixmap<Color32> PaintingOverFilling(const Pixmap<Color32>& painting, const Pixmap<Color32>& coverages, Color32 filling,
                                    float strength) {
    if (painting.Size() != coverages.Size()) throw std::invalid_argument("A painting must have its mask's size");
    strength = Clamp01(strength);
    Pixmap<Color32> filled(painting.Size());
    std::ranges::transform(painting.Span(), coverages.Span(), filled.Span().begin(), [=](Color32 paint, Color32 mask) {
        const bool isFilled = strength > 0 && mask.r != 0;
        // The filling's own alpha plays no part. Pixels outside the mask keep their paint
        // untouched.
        return isFilled ? OverFilling(paint, filling, ToInt(strength * static_cast<float>(mask.r))) : paint;
    });
    return filled;
}

}  // namespace Tavo::ToolKit
