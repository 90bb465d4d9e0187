/*
 * Checks the pixel work behind a painted zone on canvases small enough to work out by hand:
 * scanning tiles into one painting, baking and layering masks, storing paintings as bytes and
 * smoothing strokes. The scan tests change single pixels of one shared small canvas. The file
 * tests patch single numbers at known offsets of a valid file, so a change of layout has to be
 * followed in those offsets too. The smoother tests feed samples through Walk and look at the
 * points that come out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "drawing/contour/completeness_scan.h"
#include "drawing/contour/mask_baking.h"
#include "drawing/contour/painting_file.h"
#include "drawing/contour/trajectory_smoother.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;

constexpr Color32 Red{255, 0, 0, 255};

/// A painting of 8 x 8 under a map of 4 x 4 cells that name themselves, with one blank tile of 5 x 5 at index (1, 1).
ScanInput SmallCanvas() {
    ScanInput input{.tiles = {{{1, 1}, Pixmap<Color32>(5, 5)}},
                    .tileSize = 5,
                    .offset = {1, 1},
                    .paintingSize = {8, 8},
                    .mask = Pixmap<Color32>(8, 8, {0, 255, 0, 0}),
                    .refMap = Pixmap<int>(4, 4)};
    input.refMap.Apply([](int index, int, int, int) { return index; });
    return input;
}

TEST(CompletenessScan, AccountsForTheCellsThatMaskedPaintNames) {
    // The bits above the cell id flag neighbours that count along with the cell. Cell 5 lies at
    // (1, 1) of the 4 x 4 map, so its eight neighbours exist and the count is 9; cell 15 is the
    // last corner, where the two flagged ones fall outside.
    constexpr int AllNeighbours = ~ContourRefMap::BIT_ID_MASK;
    const struct {
        const char* what;
        std::uint8_t alpha, mask;
        int cell, count;
    } cases[] = {
        {"at the threshold", 128, 255, 10, 1},
        {"below it", 127, 255, 10, 0},
        {"masked below it", 255, 127, 10, 0},
        {"cell 0 is a cell", 255, 255, 0, 1},
        {"with all neighbours", 255, 255, 5 | AllNeighbours, 9},
        {"neighbours off the map", 255, 255, 15 | ContourRefMap::BIT_NB1 | ContourRefMap::BIT_NB3, 1},
        {"an id off the map", 255, 255, 999, 0},
    };
    for (const auto& [what, alpha, mask, cell, count] : cases) {
        ScanInput input = SmallCanvas();
        // Tiles of 5 pixels advance by 4, because neighbours share a seam. Tile pixel (2, 1) of
        // tile (1, 1) is therefore painting pixel (4 + 2 - 1, 4 + 1 - 1) = (5, 4) after the
        // offset, and at two pixels a cell that falls into map cell (2, 2), which is number 10.
        input.tiles[0].pixels(2, 1) = {200, 100, 50, alpha};
        input.mask(5, 4).g = mask;
        input.refMap(2, 2) = cell;
        const ScanResult result = ScanCanvas(input).value();
        // The smaller of paint alpha and mask becomes the alpha. A pixel below 128 still appears
        // in the painting and in the sums; it just accounts for no cell.
        const std::uint8_t shown = std::min(alpha, mask);
        EXPECT_EQ(result.refCount, count) << what;
        EXPECT_EQ(result.painting(5, 4), (Color32{200, 100, 50, shown})) << what;
        EXPECT_EQ(result.sumGA, 100 * shown) << what;
        EXPECT_EQ(result.sumA, shown) << what;
    }
}

TEST(CompletenessScan, PaintOnASeamMarksTheNeighbours) {
    const auto tilesWithPaintAt = [](int x, int y) {
        ScanInput input = SmallCanvas();
        input.tiles[0].pixels(x, y) = Red;
        return ScanCanvas(input)->nonemptyTiles.Keys();
    };
    EXPECT_THAT(tilesWithPaintAt(2, 2), ElementsAre(Int2D(1, 1)));
    // Column 0 of this tile is also column 4 of the tile to its left, so that tile is reported
    // although the input holds no such tile. A corner pixel belongs to four tiles.
    EXPECT_THAT(tilesWithPaintAt(0, 2), ElementsAre(Int2D(0, 1), Int2D(1, 1)));
    EXPECT_THAT(tilesWithPaintAt(0, 0), ElementsAre(Int2D(0, 0), Int2D(1, 0), Int2D(0, 1), Int2D(1, 1)));
    EXPECT_FALSE(ScanCanvas(SmallCanvas(), false));
}

TEST(MaskBaking, CoverageRisesFromTheLevelOverTheEdgesWidth) {
    // A width of 0.1 is a slope of 10, from level 127 to level 151.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 0}, {127, 0}, {128, 10}, {151, 240}, {152, 255}};
    // Each level above 127 adds 10: 128 gives 10 and 151 gives 24 * 10 = 240. Level 152 is already
    // full, at 255 rather than 250.
    for (const auto [level, coverage] : cases) {
        Pixmap<Color32> fields(1, 1, {level, level, level, level});
        BakeCoverages(fields, {.edgeWidth = 0.1f, .dashContourRatio = -0.25f});
        EXPECT_EQ(fields(0, 0), (Color32{coverage, coverage, coverage, coverage})) << int(level);
    }
    // The channels differ here, which brings out the two settings that equal channels hide. The
    // offset of 1 lifts the first from 0 to 130, and the dash ratio lowers the last, which by the
    // slope alone would be (140 - 127) * 10 = 130, to 30.
    Pixmap<Color32> fields(1, 1, {127, 127, 180, 140});
    BakeCoverages(fields, {.edgeWidth = 0.1f, .levelOffset = {1, 0, 0, 0}, .dashContourRatio = -0.25f});
    EXPECT_EQ(fields(0, 0), (Color32{130, 0, 255, 30}));
}

TEST(MaskBaking, LayersTheGuideAndTheFilling) {
    const GuideColors colors{{255, 255, 255, 200}, {0, 255, 0, 100}, {0, 0, 255, 255}, Red};
    const std::pair<Color32, Color32> guide[] = {
        {{255, 255, 255, 255}, Red},    {{255, 255, 255, 128}, {128, 0, 127, 255}},
        {{255, 255, 255, 0}, colors.b}, {{0, 255, 128, 0}, {0, 127, 128, 178}},
        {{255, 255, 0, 0}, colors.r},   {{0, 128, 0, 0}, {0, 255, 0, 50}},
    };
    // From bottom to top the layers are the second colour, the first, the third and the fourth.
    // Half coverage over an opaque layer mixes the two, as 128 of red over blue gives {128, 0,
    // 127}; over nothing it keeps the colour and scales the alpha, so 100 becomes 50.
    for (const auto [coverage, pixel] : guide) EXPECT_EQ(ComposeGuide({1, 1, coverage}, colors)(0, 0), pixel);

    const auto filled = [](Color32 paint, std::uint8_t mask, float strength) {
        // The mask counts by its red channel, and the filling's own alpha of 9 has no effect:
        // strength and mask decide the alpha. Paint of alpha 51 covers a fifth, which leaves 204
        // of the blue.
        return PaintingOverFilling({1, 1, paint}, {1, 1, {mask, 0, 0, 0}}, {0, 0, 255, 9}, strength)(0, 0);
    };
    EXPECT_EQ(filled(BlankPixel, 255, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(filled(BlankPixel, 255, 0.5f), (Color32{0, 0, 255, 127}));
    EXPECT_EQ(filled(BlankPixel, 0, 1), BlankPixel);
    EXPECT_EQ(filled({255, 0, 0, 51}, 255, 1), (Color32{51, 0, 204, 255}));
}

ZonePainting SmallPainting() { return {128, {{1, -2}}, {2, 1, {0x11, 0x22, 0x33, 0x44}}, 7, {1, 2, 3, 255}}; }

template <class T>
Bytes With(Bytes file, std::size_t offset, T value) {
    // Copies the value in the machine's byte order, with as many bytes as T has: a plain int
    // overwrites four, so fields of two bytes need the explicit int16_t.
    std::memcpy(&file.at(offset), &value, sizeof value);
    return file;
}

TEST(PaintingFile, KeepsItsLayoutToTheByte) {
    const Bytes file = SmallPainting().ToBytes();
    EXPECT_THAT(file, ElementsAre(128, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFE, 0xFF, 2, 0, 1, 0, 0x88, 0x88, 0, 0, 0x11, 0x22,
                                  0x33, 0x44, 0x11, 0x22, 0x33, 0x44, 7, 0, 0, 0, 1, 2, 3, 255));
    EXPECT_EQ(ZonePainting::FromBytes(file).ToBytes(), file);

    const Bytes halfDepth = SmallPainting().ToBytes({.halfDepth = true});
    // Half depth stores a pixel in two bytes instead of four, which saves 4 bytes on two pixels.
    // The colour survives exactly because both hex digits of each channel are equal, as in 0x11.
    EXPECT_EQ(halfDepth.size(), file.size() - 4);
    EXPECT_EQ(ZonePainting::FromBytes(halfDepth).pixels(1, 0), SmallPainting().pixels(1, 0));

    ZonePainting large = SmallPainting();
    large.pixels = {30, 21, {100, 100, 100, 255}};
    large.ToBytes({.halfDepth = true, .dither = true});
    EXPECT_EQ(large.pixels(5, 5).r, 100) << "dithering works on a copy";
    // Half of 21 rows is 10.5, which is rounded up to 11.
    EXPECT_EQ(ZonePainting::FromBytes(large.ToBytes({.scale = 0.5f})).pixels.Size(), Int2D(15, 11));
}

TEST(PaintingFile, RefusesDamagedFiles) {
    const Bytes zone = SmallPainting().ToBytes();
    const Bytes canvas = FreePainting{{1, 2, 3}, {4, 5, 6}, 2, {{{-1, 0}, {2, 2, Red}}}}.ToBytes();
    ASSERT_EQ(canvas.size(), 32u + 4 + 8 + 16);
    EXPECT_EQ(FreePainting::FromBytes(With(canvas, 40, 0x4444)).ToBytes(), canvas) << "a tile's format is ignored";

    for (std::size_t size = 0; size < zone.size(); ++size) {
        EXPECT_THROW(ZonePainting::FromBytes(ByteSpan(zone).first(size)), FormatError) << size;
    }
    // In turn: a wrong leading number, a negative and a huge count of points, a width that the
    // data cannot fill and a negative height.
    for (const Bytes& file : {With(zone, 0, 1), With(zone, 4, -1), With(zone, 4, 1 << 30),
                              With<std::int16_t>(zone, 12, 16000), With<std::int16_t>(zone, 14, -1)}) {
        EXPECT_THROW(ZonePainting::FromBytes(file), FormatError);
    }
    // In turn: a coordinate that is not finite, a huge tile size, a second tile that does not
    // follow, and a tile 1 wide where the tile size is 2.
    for (const Bytes& file : {With(canvas, 0, Infinity), With(canvas, 24, 1 << 30), With(canvas, 28, 2),
                              With<std::int16_t>(canvas, 36, 1)}) {
        EXPECT_THROW(FreePainting::FromBytes(file), FormatError);
    }
}

std::vector<Int2D> Walk(std::initializer_list<Vector2> samples, const StrokeSmoothing& smoothing) {
    TrajectorySmoother smoother;
    std::vector<Int2D> points;
    for (const Vector2& sample : samples) {
        smoother.NewPoint(sample, smoothing, [&](Int2D point, bool first) {
            EXPECT_EQ(first, points.empty());
            points.push_back(point);
        });
    }
    return points;
}

TEST(TrajectorySmoother, WalksWithoutGapsOrRepeatsAndEndsASampleBehind) {
    // Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_THAT(Walk({{2.5f, 3.5f}}, {}), ElementsAre(Int2D(2, 4)));

    const std::vector<Int2D> points = Walk({{0, 0}, {80, 5}, {90, 70}, {-30, 60}, {-31, 61}, {0, 0}}, {});
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_EQ((points[i] - points[i - 1]).Abs().Max(), 1) << i;
    // The last sample, (0, 0), is not reached: the walk stops at the one before it. The next test
    // repeats its final sample for this reason.
    EXPECT_EQ(points.back(), Int2D(-31, 61));
}

TEST(TrajectorySmoother, HoldsBackOnlyLongMoves) {
    EXPECT_EQ(Walk({{0, 0}, {3, 0}, {3, 0}}, {.tau = 1}).back(), Int2D(3, 0));
    EXPECT_EQ(Walk({{0, 0}, {101, 0}, {101, 0}}, {.tau = 1}).back(), Int2D(52, 0));
    EXPECT_EQ(Walk({{0, 0}, {101, 0}, {101, 0}}, {.tau = 1, .ignoreTau = true}).back(), Int2D(101, 0));
}

}  // namespace
}  // namespace Tavo::ToolKit
