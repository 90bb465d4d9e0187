/*
 * Covers the map type itself: sharing of pixel arrays, refused sizes, access outside the map,
 * filling, resizing, blitting, cropping and scanning. Maps are mostly written as rows of letters,
 * so positions and visiting order can be read off the expected text.
 */
#include "imageprocessing/pixmap/pixmap.h"

#include <gtest/gtest.h>

#include <climits>

#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

IntRect Corners(int xMin, int yMin, int xMax, int yMax) { return IntRect::FromCorners({xMin, yMin}, {xMax, yMax}); }

TEST(Pixmap, SharesPixelsUntilCopiedOrInitialized) {
    Pixmap<bool> map(3, 2);
    Pixmap<bool> sharing = map;
    const Pixmap<bool> copy = map.Copy();
    map.Set(2, 1, true);
    EXPECT_TRUE(sharing.Pixels()[5]);
    EXPECT_FALSE(copy(2, 1));

    // Initializing gives this map another array, so the fill below no longer reaches the first
    // one.
    sharing.Initialize(2, 2);
    sharing.Fill(false);
    EXPECT_TRUE(map(2, 1));
    EXPECT_EQ(map.ToPoint(5), Int2D(2, 1));
}

TEST(Pixmap, RefusesImpossibleSizesAndStaysAsItWas) {
    Pixmap<char> map = Letters("ab");
    // (-2, -2) has a positive product, and 65536 * 65536 wraps to 0 in 32 bits, so checking the
    // product alone would not do.
    for (const Int2D size : {Int2D(-1, 4), Int2D(-2, -2), Int2D(65536, 65536)}) {
        EXPECT_THROW(map.Initialize(size), std::length_error) << size.ToString();
    }
    EXPECT_THROW(map.Initialize(PixelArray<char>(3), 2, 2), std::length_error);
    EXPECT_THROW(map(0, 1), std::out_of_range);
    EXPECT_EQ(TextOf(map), "ab");
}

TEST(Pixmap, GetAndSetAcceptAnyPosition) {
    Pixmap<char> map = Letters("abc/def");
    // (-1, 1) and (3, 0) would land on the valid indices 2 and 3, so each coordinate needs its own
    // check.
    for (const auto [x, y] : {Int2D(-1, 1), Int2D(3, 0), Int2D(0, 2)}) {
        map.Set(x, y, '#');
        EXPECT_EQ(map.Get(x, y, '?'), '?');
    }
    EXPECT_EQ(TextOf(map), "abc/def");
}

TEST(Pixmap, FillsThePartOfARegionThatIsOnTheMap) {
    const struct {
        IntRect region;
        const char* result;
    } cases[] = {
        {Corners(-2, -2, 2, 2), "##./##./..."}, {Corners(2, 2, 0, 0), ".../.##/.##"},
        {Corners(0, 3, 3, -5), "###/###/###"},  {Corners(1, 1, 1, 1), ".../.../..."},
        {Corners(5, 0, 9, 3), ".../.../..."},   {Corners(0, -1, 3, -4), ".../.../..."},
        {Corners(7, 0, 2, 3), ".../.../..."},   {Corners(0, -4, 3, 0), ".../.../..."},
    };
    for (const auto& [region, result] : cases) {
        Pixmap<char> map(3, 3);
        // Filling includes the first corner and excludes the second, even backwards: from 2 to 0
        // covers 2 and 1.
        map.Fill('#', region);
        EXPECT_EQ(TextOf(map), result) << region.ToString();
    }
}

TEST(Pixmap, ResizesToTheNearestLowerPixel) {
    EXPECT_EQ(TextOf(Letters("abcd/efgh").Resized(2, 1, false)), "ac");
    EXPECT_EQ(TextOf(Letters("ab").Resized(4, 2, false)), "aabb/aabb");
    EXPECT_EQ(Pixmap<char>(100, 50).Resized(30, 30, true).Size(), Int2D(30, 15));
    EXPECT_EQ(Pixmap<char>(7, 7).Resized(31, 31, true).Size(), Int2D(30, 30));
    EXPECT_EQ(Pixmap<char>(0, 4).Resized(0, 8, true).Size(), Int2D(0, 8));
    EXPECT_EQ(TextOf(Pixmap<char>().Resized(2, 1, false)), "..");

    Pixmap<char> map(2, 2);
    const PixelArray<char> before = map.Pixels();
    EXPECT_FALSE(map.Resized(2, 2, false).Pixels().IsSharedWith(before));
    // Fitting 2 by 2 into 2 by 9 gives 2 by 2 again, so the array is kept, whereas Resized copies
    // even then.
    map.Resize(2, 9, true);
    EXPECT_TRUE(map.Pixels().IsSharedWith(before));
}

TEST(Pixmap, BlitsAndExtractsWithClipping) {
    // At INT_MAX, adding the source's width would overflow an int, so clipping has to do without
    // that sum.
    const struct {
        Int2D at;
        const char* result;
    } cases[] = {
        {{-1, -1}, "d../..."}, {{2, 1}, ".../..a"},       {{3, 0}, ".../..."},
        {{-2, 0}, ".../..."},  {{INT_MAX, 0}, ".../..."}, {{0, INT_MIN}, ".../..."},
    };
    for (const auto& [at, result] : cases) {
        Pixmap<char> map(3, 2);
        map.Blit(Letters("ab/cd"), at);
        EXPECT_EQ(TextOf(map), result) << at.ToString();
    }
    Pixmap<char> map = Letters("abc/def/ghi");
    EXPECT_EQ(TextOf(map.Extract(Corners(2, 2, -1, -1), '?')), "?\?\?/?ab/?de");
    // Source and target are the same map. Copying forwards in place would carry a into the last
    // cell, where e belongs.
    map.Blit(map, 1, 1);
    EXPECT_EQ(TextOf(map), "abc/dab/gde");
}

TEST(Pixmap, CropsToThePixelsThatMatch) {
    const auto isInk = [](char letter) { return letter != '.'; };
    Pixmap<char> map = Letters("...../..a../.b.../...c./.....");
    EXPECT_EQ(map.CropRect(isInk), IntRect(1, 1, 3, 3));
    map.Crop(isInk);
    EXPECT_EQ(TextOf(map), ".a./b../..c");
    EXPECT_EQ(Letters("../..").Cropped(isInk).Size(), Int2D(0, 0));
}

TEST(PixmapScans, VisitCellsInTheirOrder) {
    const Pixmap<char> map = Letters("abc/def/ghi");
    std::string seen;
    const auto note = [&](int index, int, int, char letter) {
        seen += index < 0 ? '-' : letter;
        return letter == 'h';
    };
    const auto taken = [&] { return std::exchange(seen, ""); };

    // The region runs from column 2 down to -1, and the scan follows that direction.
    map.Scan(note, Corners(2, 0, -2, 2), '?');
    EXPECT_EQ(taken(), "cba-fed-");
    // The scan ends early when the callback returns the given value, here at h, and returns that
    // value.
    EXPECT_TRUE(map.ScanYX(note, true));
    EXPECT_EQ(taken(), "adgbeh");
    // Top and bottom rows come first, then the sides; a map one column wide must not be visited
    // twice.
    EXPECT_TRUE(map.ScanPerimeter(note, true));
    EXPECT_EQ(taken(), "abcgh");
    EXPECT_FALSE(Letters("ab/cd/ef").ScanPerimeter(note, true));
    EXPECT_EQ(taken(), "abefcd");
    EXPECT_FALSE(Letters("a/b").ScanPerimeter(note, true));
    EXPECT_EQ(taken(), "ab");
}

TEST(PixmapScans, ReportWhereTheyStopped) {
    const Pixmap<char> map = Letters("abc/def");
    Int2D position;
    char value = '?';
    EXPECT_FALSE(map.Scan([](int, int, int, char letter) { return letter < 'f'; }, false, position, value));
    EXPECT_EQ(std::pair(position, value), std::pair(Int2D(2, 1), 'f'));
    // Without a stop the outputs are overwritten too, with (-1, -1) and a zero value.
    EXPECT_FALSE(map.ScanYX([](int, int, int, char) { return false; }, true, position, value));
    EXPECT_EQ(std::pair(position, value), std::pair(Int2D(-1, -1), '\0'));
}

TEST(PixmapScans, ReadFromASecondMap) {
    const auto take = [](int, int, int, char letter) { return letter; };
    Pixmap<char> map(4, 1);
    // The second map lies at (1, 0), so cell x reads its column x - 1; cells 0 and 3 miss it and
    // get the question mark.
    map.Apply(take, '?', Letters("ab/cd"), {1, 0});
    EXPECT_EQ(TextOf(map), "?ab?");
    EXPECT_EQ(TextOf(Letters("abc/def").Convert<char>(take, Corners(1, 1, 4, 2), '?')), "ef?");
}

}  // namespace
}  // namespace Tavo::ToolKit
