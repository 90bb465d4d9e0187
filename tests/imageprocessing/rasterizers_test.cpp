/*
 * Scans circles and triangles in small viewports and checks which pixels are visited and what
 * distance, coverage or weights they get. A helper gives the rasterizer its viewport and then its
 * shape; the scans report to callbacks that record the values. Distances are positive inside a
 * shape.
 */
#include <gtest/gtest.h>

#include "imageprocessing/raster/circle_rasterizer.h"
#include "imageprocessing/raster/triangle_rasterizer.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

template <class Rasterizer, class... Shape>
Rasterizer Make(int side, Shape... shape) {
    Rasterizer rasterizer;
    rasterizer.SetViewport({0, 0, side, side});
    rasterizer.Set(shape...);
    return rasterizer;
}

CircleRasterizer Disc(int side, Vector2 center, float radius) { return Make<CircleRasterizer>(side, center, radius); }
TriangleRasterizer Triangle(int side, Vector2 a, Vector2 b, Vector2 c) {
    return Make<TriangleRasterizer>(side, a, b, c);
}

std::string Drawn(const ShapeRasterizer& shape, bool filled) {
    Pixmap<char> map(shape.Viewport().Size());
    shape.ScanDiscrete([&](int x, int y) { map(x, y) = '#'; }, filled);
    return TextOf(map);
}

TEST(CircleRasterizer, ScansTheInteriorOrItsRim) {
    // Pixel centres lie at half positions here. Four of them are exactly 1 away from the disc's
    // centre, and a point on the edge counts as outside.
    EXPECT_EQ(Drawn(Disc(3, {1.5f, 1.5f}, 1), true), ".../.#./...");
    // (1, 1) touches the outside at a corner alone and so is not part of the rim.
    EXPECT_EQ(Drawn(Disc(5, {2.5f, 2.5f}, 2.5f), false), ".###./#...#/#...#/#...#/.###.");

    std::vector<float> deep;
    // NAN leaves a bound open. The middle lies 2.5 deep and its four neighbours exactly 1.5, which
    // the lower bound includes.
    Disc(5, {2.5f, 2.5f}, 2.5f).ScanSigned([&](int, int, float distance) { deep.push_back(distance); }, 1.5f, NAN);
    EXPECT_EQ(deep, (std::vector{1.5f, 1.5f, 2.5f, 1.5f, 1.5f}));
}

TEST(CircleRasterizer, FeathersItsEdge) {
    Pixmap coverage(5, 5, -1.0f);
    const auto plot = [&](int x, int y, float value) { coverage(x, y) = value; };
    Disc(5, {-9, 2}, 1.5f).ScanAntialiased(plot, 1);
    EXPECT_EQ(std::ranges::count(coverage.Span(), -1.0f), 25);

    Disc(5, {2, 2}, 1.5f).ScanAntialiased(plot, 1);
    EXPECT_EQ(std::ranges::count(coverage.Span(), 0.0f), 16);
    EXPECT_EQ(coverage(2, 1), 1);
    // This scan measures from whole positions: radius 1.5 plus half the feather of 1, minus a
    // distance of sqrt(2).
    EXPECT_FLOAT_EQ(coverage(1, 1), 2 - std::sqrt(2.0f));
}

TEST(ShapeRasterizer, CulledShapesAreInfinitelyFarAway) {
    CircleRasterizer disc = Disc(2, {1, 1}, -5);
    disc.SetCulling(7);
    std::vector<float> reported;
    const auto note = [&](int, int, float value) { reported.push_back(value); };
    disc.ScanSigned(note, -100, NAN);
    disc.ScanAntialiased(note, 1);
    // With no lower bound the four pixels are reported at -Infinity; the two scans above must
    // report none.
    disc.ScanSigned(note, NAN, 0);
    EXPECT_EQ(reported, std::vector(4, -Infinity));
    EXPECT_EQ(Drawn(disc, true), "../..");
    EXPECT_FALSE(ShapeRasterizer::IsInside(2, true));
    EXPECT_TRUE(ShapeRasterizer::IsInside(-2, false));
}

TEST(TriangleRasterizer, MeasuresDistancesAndWeights) {
    const TriangleRasterizer triangle = Triangle(8, {0, 0}, {4, 0}, {0, 4});
    EXPECT_EQ(triangle.Orientation(), -1);
    // Weights follow the order of the corners: x / 4 = 0.5 for the second, y / 4 = 0.25 for the
    // third, the rest for the first.
    EXPECT_EQ(triangle.GetBarycentric({2, 1}), Vector3(0.25f, 0.5f, 0.25f));
    EXPECT_EQ(triangle.GetSignedDistance({0.5f, 1}), 0.5f);
    EXPECT_EQ(triangle.GetSignedDistance({-3, -4}), -5);
    EXPECT_FALSE(triangle.Contains({2, 0}));

    std::vector<Vector3> weights;
    triangle.ScanBarycentric([&](int, int, Vector3 value) { weights.push_back(value); }, false);
    ASSERT_EQ(weights.size(), 6u);
    // Two weights are 1/4096 below 0.75 and 0.125. In sixteenths of a pixel the doubled area is 64
    // * 64 = 4096, so this is one unit off two of the edges, enough to decide who owns a pixel
    // lying on a shared edge.
    EXPECT_EQ(weights[0], Vector3(0.749755859375f, 0.125f, 0.124755859375f));
}

TEST(TriangleRasterizer, AFanCoversEveryPixelExactlyOnce) {
    // The corners lie outside the viewport, and half-pixel hubs put many pixel centres exactly on the spokes.
    const Vector2 corners[] = {{-1.5f, -1.5f}, {4.5f, -3}, {11.5f, -1.5f}, {11.5f, 11.5f}, {-1.5f, 11.5f}, {-4, 3.5f}};
    RandomSource random(3);
    for (int round = 0; round < 60; ++round) {
        const Vector2 hub = Vector2(random.Range(0, 20), random.Range(0, 20)) / 2.0f;
        Pixmap<int> hits(10, 10);
        for (int i = 0; i < 6; ++i) {
            const Vector2 from = corners[i], to = corners[(i + 1) % 6];
            // Every other triangle lists its corners the other way round, so both orientations
            // have to agree along a spoke.
            TriangleRasterizer triangle = i % 2 == 0 ? Triangle(10, hub, from, to) : Triangle(10, to, from, hub);
            triangle.SetSubpixelBits(round % 2 == 0 ? 4 : 20);
            triangle.ScanBarycentric(
                [&](int x, int y, Vector3 weights) {
                    ++hits(x, y);
                    // The tolerance leaves room for the small amount taken off a weight at an
                    // edge.
                    EXPECT_LT(Distance(weights, triangle.GetBarycentric(Vector2(x, y) + 0.5f)), 0.01f);
                },
                false);
        }
        ASSERT_EQ(PixelsOf(hits), std::vector(100, 1)) << hub.x << ", " << hub.y;
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
