/*
 * Compares the distance transforms with a slow search over all seeds, on scattered maps that
 * include single rows and columns. One test reads squared distances, one follows offsets to the
 * seeds they lead to, and one checks signed distances and their scale.
 */
#include <gtest/gtest.h>

#include <climits>

#include "imageprocessing/distance/pixmap_distance_fields.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using namespace PixmapDistanceFields;

bool IsInk(char letter) { return letter == '#'; }

Pixmap<char> ScatteredSeeds(Int2D size, int count) {
    // The count doubles as the random seed, so a failing case repeats. Positions may coincide,
    // leaving fewer seeds than asked for.
    RandomSource random(count);
    Pixmap<char> map(size);
    for (int i = 0; i < count; ++i) map.Pixels()[random.Range(0, map.Count())] = '#';
    return map;
}

Pixmap<int> SearchedSquaredDistances(const Pixmap<char>& seeds) {
    return seeds.Convert<int>([&](int, int x, int y, char) {
        int least = INT_MAX;
        seeds.Scan([&](int, int seedX, int seedY, char letter) {
            if (IsInk(letter)) least = std::min(least, Int2D(seedX - x, seedY - y).SquaredMagnitude());
        });
        return least;
    });
}

TEST(DistanceFields, SquaredDistancesEqualASearchOfAllSeeds) {
    for (const Int2D size : {Int2D(23, 17), Int2D(1, 9), Int2D(9, 1)}) {
        for (const int count : {1, 4, 30}) {
            const Pixmap<char> seeds = ScatteredSeeds(size, count);
            const std::vector<int> expected = PixelsOf(SearchedSquaredDistances(seeds));
            // Either -1 or INT_MAX marks a pixel that is no seed. The callback's return type
            // decides the type of the field, hence -1.0f for floats.
            EXPECT_EQ(PixelsOf(DistanceField(seeds, [](char c) { return IsInk(c) ? 0 : -1; })), expected);
            EXPECT_EQ(PixelsOf(DistanceField(seeds, [](char c) { return IsInk(c) ? 0 : INT_MAX; })), expected);
            EXPECT_EQ(PixelsOf(DistanceField(seeds, [](char c) { return IsInk(c) ? 0 : -1.0f; })),
                      std::vector<float>(expected.begin(), expected.end()));
        }
    }
}

TEST(DistanceFields, OffsetsLeadToANearestSeed) {
    for (const Int2D size : {Int2D(12, 10), Int2D(1, 9), Int2D(9, 1)}) {
        const Pixmap<char> seeds = ScatteredSeeds(size, 3);
        const Pixmap<int> exact = SearchedSquaredDistances(seeds);
        // Twice the map's size is longer than the way between two of its pixels, so a real offset
        // beats this starting value.
        auto compact = seeds.Convert<Short2D>([&](char c) { return IsInk(c) ? Int2D() : size * 2; });
        DistanceTransform(compact);
        DistanceField(seeds, IsInk).Scan([&](int, int x, int y, Int2D offset) {
            EXPECT_EQ(seeds.Get(x + offset.X, y + offset.Y, 0), '#');
            EXPECT_EQ(offset.SquaredMagnitude(), exact(x, y));
            EXPECT_EQ(Int2D(compact(x, y)), offset);
        });
    }
}

TEST(DistanceFields, SignedDistancesAreInPixelsOfTheInput) {
    // Ink is negative inside, but its border pixels are 0: the middle pixel is one step from them,
    // hence -1.
    EXPECT_EQ(PixelsOf(SignedDistanceField(Letters(".###."), IsInk, 1, 1)), (std::vector<float>{1, 0, -1, 0, 1}));

    Pixmap<char> half(10, 10);
    half.Fill('#', {0, 0, 5, 10});
    const Pixmap<float> fine = SignedDistanceField(half, IsInk, 2, 1.5f);
    ASSERT_EQ(fine.Size(), Int2D(20, 20));
    // Column 4 of the doubled map lies about five of its own pixels from the edge, which is some
    // 2.6 pixels of the input.
    EXPECT_NEAR(fine(4, 10), -2.6f, 0.1f);
    EXPECT_NEAR(fine(15, 10), 2.9f, 0.1f);
    EXPECT_EQ(SignedDistanceField(half, IsInk, 0.5f, 1).Size(), Int2D(5, 5));
    EXPECT_EQ(SignedDistanceField(Pixmap<char>(0, 4), IsInk, 1, 1).Count(), 0);
}

}  // namespace
}  // namespace Tavo::ToolKit
