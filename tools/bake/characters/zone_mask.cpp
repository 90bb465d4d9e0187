/*
 * Turns a zone's strokes and fills into the four distance fields of its mask. AreaOf first fixes a
 * padded area on whole texels; MakeZoneMask lays a grid over it, measures each texel's distance to
 * the fills, strokes and dashes, and LevelAt packs the depths into bytes. Depths are in the
 * character's units, positive inside an edge.
 */
#include "bake/characters/zone_mask.h"

#include <algorithm>

#include "bake/characters/texel_grid.h"

namespace Tavo::Bake {
namespace {

constexpr float TexelSize = 2;
constexpr float EdgeLevel = 127.5f;
constexpr float LevelsPerUnit = 8;

// Measured in stroke radii.
/// How far beyond the contour an unsteady hand still leaves paint.
constexpr float Dilation = 0.9f;
constexpr float DashRadius = 0.6f;
constexpr float DashPeriod = 4.4f;
/// The part of a period that a dash takes, without its round ends.
constexpr float DashShare = 0.4f;

// Depths beyond 127.5 / 8, about 15.9 units, saturate: 20 gives 287.5, clamped to 255, and -20
// gives 0.
std::uint8_t LevelAt(float depth) {
    return static_cast<std::uint8_t>(RoundToInt(std::clamp(EdgeLevel + depth * LevelsPerUnit, 0.0f, 255.0f)));
}

std::vector<Outline> DashesOf(const Zone& zone) {
    std::vector<Outline> dashes;
    for (const Outline& stroke : zone.strokes) {
        std::ranges::move(Dashes(stroke, DashPeriod * zone.radius, DashShare), std::back_inserter(dashes));
    }
    return dashes;
}

}  // namespace

Rect AreaOf(const Zone& zone) {
    std::vector<Outline> outlines = zone.strokes;
    outlines.insert(outlines.end(), zone.fills.begin(), zone.fills.end());
    const Rect bounds = BoundsOf(outlines);
    // The paintable field reaches furthest, 1.9 radii, and takes 15.9 more units to fall to 0; one
    // texel is spare.
    const float margin = zone.radius * (1 + Dilation) + EdgeLevel / LevelsPerUnit + TexelSize;
    return Rect::FromMinMax(glm::floor((bounds.Min() - margin) / TexelSize) * TexelSize,
                            glm::ceil((bounds.Max() + margin) / TexelSize) * TexelSize);
}

ZoneMask MakeZoneMask(const Zone& zone) {
    const Rect area = AreaOf(zone);
    const TexelGrid grid{area, {RoundToInt(area.width / TexelSize), RoundToInt(area.height / TexelSize)}};
    const Pixmap<float> fillDepths = DepthsInside(zone.fills, grid);
    const Pixmap<float> toStrokes = DistancesTo(zone.strokes, grid);
    const Pixmap<float> toDashes = DistancesTo(DashesOf(zone), grid);

    Picture picture(grid.size.X, grid.size.Y);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const float contour = zone.radius - toStrokes.Span()[i];
        const float filling = std::max(fillDepths.Span()[i] + zone.radius, contour);
        picture.pixels[i] = {LevelAt(filling), LevelAt(filling + Dilation * zone.radius), LevelAt(contour),
                             LevelAt(DashRadius * zone.radius - toDashes.Span()[i])};
    }
    // Levels a texel are 8 * 2 and the picture is area / 2 texels, so the texel size cancels out:
    // an area 200 wide gives 1600.
    return {std::move(picture), area.Size() * LevelsPerUnit};
}

}  // namespace Tavo::Bake
