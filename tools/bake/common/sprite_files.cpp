/*
 * Turns an area of an SVG page into the encoded entries that make up a sprite. WholePage reads the
 * cut from the root's attributes; AddSprite renders it, hands picture and settings to AddTexture,
 * and may then add a second, coarser rendering.
 */
#include "bake/common/sprite_files.h"

#include <algorithm>

#include "bake/common/json_values.h"

namespace Tavo::Bake {
namespace {

/// The fewest pixels a unit that still look sharp on a small screen.
constexpr float SmallScreenScale = 0.4f;

}  // namespace

SpriteCut WholePage(const SvgFile& svg) {
    SpriteCut cut{svg.ViewBox()};
    cut.pivot = svg.Point(svg.Root(), "data-pivot", cut.area.Center());
    cut.scale = svg.Number(svg.Root(), "data-scale", 1);
    if (cut.scale <= 0) svg.Fail(svg.Root(), "data-scale", "must be above 0");
    if (const auto sides = svg.Numbers(svg.Root(), "data-border", 4); !sides.empty()) {
        cut.border = {sides[0], sides[1], sides[2], sides[3]};
    }
    return cut;
}

void AddSprite(Products& products, const std::string& path, const SvgFile& svg, const SpriteCut& cut) {
    // The page's y points down but the stored pivot's points up, so a pivot a quarter of the way
    // down is stored as 0.75.
    const Vector2 fromTopLeft = (cut.pivot - cut.area.Min()) / cut.area.Size();
    const Vector4 border = cut.border * cut.scale;
    AddTexture(products, path, svg.Render(cut.area, cut.scale, cut.id),
               Json::Members{{"pivot", JsonOf(Vector2(fromTopLeft.x, 1 - fromTopLeft.y))},
                             {"pixelsPerUnit", cut.scale},
                             {"border", Json::Array{border.x, border.y, border.z, border.w}}});
    if (cut.scale <= SmallScreenScale) return;
    // Half the scale, but not below the limit: 1 gives 0.5, while 0.6 gives 0.4.
    products[path + ".small"] = EncodePng(svg.Render(cut.area, std::max(cut.scale / 2, SmallScreenScale), cut.id));
}

void AddTexture(Products& products, const std::string& path, const Picture& picture, const Json& settings) {
    products[path + ".png"] = EncodePng(picture);
    products[path + ".picture"] = BytesOf(settings);
}

}  // namespace Tavo::Bake
