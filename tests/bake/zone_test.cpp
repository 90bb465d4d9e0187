/*
 * Checks what is computed from a character's zone: outlines parsed from path data, the mask
 * picture with its distance fields, the tracing metadata and the mesh. Most tests start from the
 * same ring, whose true distances are known from its centre and radius, and compare the results
 * with that geometry. Completeness plays the part of the paint: it marks cells of the reference
 * map as painted and works out how much of the contour they account for.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/characters/zone_mask.h"
#include "bake/characters/zone_mesh.h"
#include "bake/characters/zone_metadata.h"

namespace Tavo::Bake {
namespace {

using ToolKit::ContourRefMap;

// Away from the origin and with unlike coordinates, so a swapped axis or a forgotten pivot shows
// up as a wrong result.
constexpr Vector2 Center{300, -200};
constexpr float RingRadius = 120;

// The same circle serves as fill and stroke. A radius of 15 is half the width of the line, so the
// zone reaches 135 from its centre.
Zone Ring() {
    Zone zone;
    zone.pivot = Center;
    zone.radius = 15;
    zone.fills = zone.strokes = {EllipseOutline(Center, Vector2(RingRadius))};
    return zone;
}

/// The share of the contour that paint accounts for, when it covers the cells for whose centres `isPainted` holds.
float Completeness(const Zone& zone, const std::function<bool(Vector2)>& isPainted) {
    const ToolKit::ContourMetadata metadata = MakeZoneMetadata(zone);
    const ContourRefMap& map = *metadata.RefMap;
    const int w = map.Width();
    const int steps[] = {-1, 1, -w, w, -w - 1, w - 1, -w + 1, w + 1};
    std::set<int> accounted;
    for (int i = 0; i < map.Count(); ++i) {
        if (!isPainted(AreaOf(zone).PointAt((Vector2(i % w, i / w) + 0.5f) / Vector2(w, map.Height())))) continue;
        // The low bits of a cell hold the contour id it counts for; the top eight are flags for
        // that id's neighbours, starting at bit 31 in the order of `steps`. In a map 100 cells
        // wide, a set bit 29 also accounts for id - 100. The set keeps an id from counting twice.
        const int id = map.Span()[i] & ContourRefMap::BIT_ID_MASK;
        accounted.insert(id);
        for (int bit = 0; bit < 8; ++bit) {
            if (map.Span()[i] >> (31 - bit) & 1) accounted.insert(id + steps[bit]);
        }
    }
    return static_cast<float>(accounted.size()) / static_cast<float>(metadata.TotalCount);
}

// The pairs cover relative commands, repeated commands without a letter, numbers parted by just a
// minus sign, and mirrored control points. Quadratic curves become cubic ones: the control point
// (30, 30) between (0, 0) and (60, 0) gives (20, 20) and (40, 20). After a Z the next command
// starts from the closed outline's first point, so `l-4-4` leads from (5, 5) to (1, 1). Points are
// compared for the last outline alone.
TEST(Outline, ReadsEveryWayOfWritingAPath) {
    const std::pair<const char*, const char*> equals[] = {
        {"M10 10 L50 10 L50 40 L10 10Z", "m10,10 h40 v30 z"},
        {"M10 10 L50 10 L50 -40", "M10 10 50 10 50-40"},
        {"M0 0 C0 30 30 30 30 0 C30 -30 60 -30 60 0", "M0 0 c0 30 30 30 30 0 s30-30 30 0"},
        {"M0 0 C20 20 40 20 60 0 C80 -20 100 -20 120 0", "M0 0 Q30 30 60 0 T120 0"},
        {"M5 5 L9 5 L9 9Z M5 5 L1 1", "M5 5 9 5 9 9Z l-4-4"},
    };
    for (const auto& [plain, terse] : equals) {
        const std::vector<Outline> expected = ParsePathData(plain);
        const std::vector<Outline> actual = ParsePathData(terse);
        ASSERT_EQ(actual.size(), expected.size()) << terse;
        EXPECT_EQ(actual.back().closed, expected.back().closed) << terse;
        ASSERT_EQ(actual.back().points.size(), expected.back().points.size()) << terse;
        for (std::size_t i = 0; i < actual.back().points.size(); ++i) {
            EXPECT_LT(Distance(actual.back().points[i], expected.back().points[i]), 1e-3f) << terse;
        }
    }
}

TEST(ZoneMask, FieldsFollowTheTrueDistanceAtTheStatedSlope) {
    const Zone zone = Ring();
    const ZoneMask mask = MakeZoneMask(zone);
    const Picture& picture = mask.picture;
    const float levelsPerUnit = mask.distanceFieldSize.x / AreaOf(zone).width;
    // An edge lies at 127.5 and the level grows inwards until it is clamped. On the circle itself
    // `inside` is 0, so red and blue both stand 15 × levelsPerUnit above the middle; 15 units
    // further out both are back at 127.5.
    const auto level = [&](float depth) { return std::clamp(127.5f + depth * levelsPerUnit, 0.0f, 255.0f); };

    int onContour = 0;
    int onDashes = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 texel = picture.At(x, y);
            const Vector2 point = AreaOf(zone).PointAt((Vector2(x, y) + 0.5f) / Vector2(picture.width, picture.height));
            const float inside = RingRadius - Distance(point, Center);
            ASSERT_NEAR(texel.r, level(inside + zone.radius), 3) << x << " " << y;
            ASSERT_NEAR(texel.b, level(zone.radius - std::abs(inside)), 3) << x << " " << y;
            ASSERT_GE(texel.g, texel.r);
            ASSERT_LE(texel.a, texel.b);
            if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) ASSERT_EQ(texel.g, 0);
            onContour += std::abs(inside) < 1 ? 1 : 0;
            onDashes += std::abs(inside) < 1 && texel.a > 127 ? 1 : 0;
        }
    }
    // Sampled within one unit of the circle, the dashes in alpha must cover about 65 percent of
    // the line.
    EXPECT_NEAR(static_cast<float>(onDashes) / static_cast<float>(onContour), 0.65f, 0.1f);
}

TEST(ZoneMetadata, ClumsyTracingCompletesAZoneAndHalfOfItDoesNot) {
    const auto along = [](float offset) {
        return [=](Vector2 point) { return std::abs(Distance(point, Center) - RingRadius - offset) < 8; };
    };
    // Each stroke is a band 16 units wide. An offset of -45 runs at radius 75 and one of 25 at
    // radius 145, and both must still complete the zone.
    for (const float offset : {-45.0f, 0.0f, 25.0f}) EXPECT_EQ(Completeness(Ring(), along(offset)), 1) << offset;
    EXPECT_NEAR(Completeness(Ring(), [&](Vector2 point) { return along(0)(point) && point.x < Center.x; }), 0.5f,
                0.03f);
}

TEST(ZoneMetadata, PathsAndPointsFollowTheStrokesInOrder) {
    Zone zone = Ring();
    // An open second stroke beside the closed ring, so that order and `looped` can be told apart.
    zone.strokes.push_back(ParsePathData("M500 0 L600 50").front());
    const ToolKit::ContourMetadata metadata = MakeZoneMetadata(zone);
    const Rect area = AreaOf(zone);

    EXPECT_EQ(PaintPathOrder(zone), "1,2");
    ASSERT_EQ(metadata.PaintPaths.size(), 2u);
    EXPECT_TRUE(metadata.PaintPaths[0].looped);
    EXPECT_FALSE(metadata.PaintPaths[1].looped);
    EXPECT_LT(Distance(area.PointAt(metadata.PaintPaths[1].Points.back()), Vector2(600, 50)), 0.01f);
    // The stored radius is a share of the area's shorter side.
    EXPECT_FLOAT_EQ(metadata.AverageRadius * std::min(area.width, area.height), zone.radius);

    // Points are stored in cells of the reference map, so they are scaled by the cell size before
    // distances are measured. Dabs of the zone's radius at these points must cover the whole
    // contour.
    const Vector2 cell = area.Size() / Vector2(metadata.RefMap->Width(), metadata.RefMap->Height());
    const auto underADab = [&](Vector2 point) {
        return std::ranges::any_of(metadata.Points, [&](const ToolKit::ContourPoint& dab) {
            return Distance(point, area.Min() + Vector2(dab.x, dab.y) * cell) < zone.radius;
        });
    };
    EXPECT_EQ(Completeness(zone, underADab), 1);
}

TEST(ZoneMesh, ABendingZoneIsAClockwiseGridWeightedAlongItsBones) {
    Zone zone = Ring();
    // A zone without joints needs no grid and gets a plain quad.
    EXPECT_EQ(MakeZoneMesh(zone).positions.size(), 4u);

    zone.joints = {Center - Vector2(100, 0), Center, Center + Vector2(100, 0)};
    const ZoneMesh mesh = MakeZoneMesh(zone);
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.positions.at(mesh.triangles[i + k]); };
        // A negative cross product means clockwise with y pointing up.
        EXPECT_LT(Cross(corner(1) - corner(0), corner(2) - corner(0)), 0);
    }
    ASSERT_EQ(mesh.skin.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const auto& [bones, weights] = mesh.skin[i];
        EXPECT_LT(Distance(mesh.positions[i] + zone.pivot, AreaOf(zone).PointAt(mesh.uvs[i])), 0.01f);
        EXPECT_FLOAT_EQ(weights[0] + weights[1], 1);
        // Positions are relative to the pivot, which puts the outer joints at -100 and 100. Beyond
        // them the nearest end bone, 0 or 2, must come first.
        if (std::abs(mesh.positions[i].x) > 100) EXPECT_EQ(bones[0], mesh.positions[i].x < 0 ? 0 : 2);
    }
}

}  // namespace
}  // namespace Tavo::Bake
