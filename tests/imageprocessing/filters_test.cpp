/*
 * Checks blurring and resampling against slow reference versions that work out every pixel afresh.
 * The blur runs passes of box averages whose widths come from the requested deviation; resampling
 * weights source pixels with kernels made per column and per row. The references are compared to
 * the byte, so they have to round or truncate at the same points as the code under test. The other
 * tests pin sizes, weights, refusals and the cases in which a pixel array is kept.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "imageprocessing/filters/pixmap_convolution.h"
#include "imageprocessing/filters/pixmap_resampling.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using namespace PixmapConvolution;
using namespace PixmapResampling;
using testing::FloatNear;
using testing::Pointwise;

/// The average of each pixel's window along one axis, summed afresh for every pixel.
Pixmap<Color32> PlainBox(const Pixmap<Color32>& map, Int2D axis, int r) {
    return map.Convert<Color32>([&](int, int x, int y, Color32 pixel) {
        Color32Accumulator sum;
        for (int i = -r; i <= r; ++i) {
            Int2D at = Int2D(x, y) + axis * i;
            // Positions past the border repeat the edge pixel, so the divisor stays 2 * r + 1 even
            // when the window is wider than the map.
            at.Clamp({}, map.Size() - 1);
            sum.Add(map(at.X, at.Y), 1);
        }
        sum.SetTo(pixel, 1.0f / (2 * r + 1));
        return pixel;
    });
}

TEST(Blur, EqualsPlainBoxFiltersEvenWhereTheBoxExceedsTheMap) {
    for (const Int2D size : {Int2D(13, 7), Int2D(1, 6), Int2D(2, 1)}) {
        const Pixmap<Color32> source = RandomColors(size.X, size.Y);
        Pixmap<Color32> expected = source;
        // Deviations 2 and 8 over three passes give radii 1, 1, 2 across and 7, 7, 8 down, narrow
        // boxes first. Each pass rounds to bytes, so the order can show in the result.
        for (const Int2D r : {Int2D(1, 7), Int2D(1, 7), Int2D(2, 8)}) {
            expected = PlainBox(PlainBox(expected, {1, 0}, r.X), {0, 1}, r.Y);
        }
        EXPECT_EQ(PixelsOf(Blurred(source, Color32Accumulator(), Vector2(2, 8), 3)), PixelsOf(expected))
            << size.ToString();
        EXPECT_EQ(PixelsOf(source), PixelsOf(RandomColors(size.X, size.Y)));
    }
}

TEST(Blur, SizesItsBoxesFromTheDeviation) {
    const struct {
        float sigma;
        int passes;
        // m is the number of passes with the narrower width wl. A box of width w has variance (w *
        // w - 1) / 12. Sigma 2 asks for 4: widths 3, 3, 5 give 3.33 and widths 3, 5, 5 give 4.67,
        // a tie that goes to m = 2.
        BoxGaussianBlur::BoxSizes sizes;
    } cases[] = {
        {0, 3, {1, 3, 3}},
        {2, 3, {3, 5, 2}},
        {1, 1, {3, 5, 1}},
        // The number of narrower passes comes to a half here, which goes to the even side.
        {1, 2, {1, 3, 0}},
        {1, 4, {1, 3, 2}},
    };
    for (const auto& [sigma, passes, sizes] : cases) {
        const BoxGaussianBlur::BoxSizes found = BoxGaussianBlur::CalculateSizes(sigma, passes);
        EXPECT_EQ(std::tuple(found.wl, found.wu, found.m), std::tuple(sizes.wl, sizes.wu, sizes.m))
            << sigma << " " << passes;
    }
}

TEST(Blur, SpreadsAPixelOverItsBoxes) {
    Pixmap<std::uint8_t> map(5, 5);
    map(2, 2) = 100;
    // Sigma 1 in one pass gives a box of 3: 100 becomes 33 across, then 11 down.
    const Pixmap<std::uint8_t> blurred = Blurred(map, ByteAccumulator(), 1.0f, 1);
    Pixmap<std::uint8_t> expected(5, 5);
    expected.Fill(11, {1, 1, 3, 3});
    EXPECT_EQ(PixelsOf(blurred), PixelsOf(expected));
}

TEST(Blur, TakesANewArrayAfterAnOddNumberOfPasses) {
    for (const int passes : {0, 1, 2}) {
        Pixmap<float> map = MapOf<float>(3, {0, 9, 0});
        const PixelArray<float> before = map.Pixels();
        // With sigma 0 the boxes are one pixel wide and the values stay put, so just the array can
        // differ: one pass ends in a new one, two passes end back in the first.
        Blur(map, FloatAccumulator(), 0.0f, passes);
        EXPECT_EQ(map.Pixels().IsSharedWith(before), passes != 1);
        EXPECT_EQ(PixelsOf(map), (std::vector<float>{0, 9, 0}));
    }
}

TEST(MagicKernel, FoldsOrRenormalisesAtTheEdges) {
    // An info holds the kernel's start in the weights, then its first and last source pixel. From
    // 2 to 4, weight that falls off the map is added to the edge pixel. From 3 to 3 it is dropped
    // and the rest rescaled: 3/4 and 1/8 sum to 7/8, hence 6/7 and 1/7.
    const struct {
        int from, to;
        std::vector<KernelInfo> infos;
        std::vector<float> weights;
    } cases[] = {
        {2,
         4,
         {{0, 0, 1}, {2, 0, 1}, {4, 0, 1}, {6, 0, 1}},
         {31 / 32.f, 1 / 32.f, 23 / 32.f, 9 / 32.f, 9 / 32.f, 23 / 32.f, 1 / 32.f, 31 / 32.f}},
        {4,
         2,
         {{0, 0, 3}, {4, 0, 3}},
         {11 / 27.f, 11 / 27.f, 1 / 6.f, 1 / 54.f, 1 / 54.f, 1 / 6.f, 11 / 27.f, 11 / 27.f}},
        {3, 3, {{0, 0, 1}, {2, 0, 2}, {5, 1, 2}}, {6 / 7.f, 1 / 7.f, 1 / 8.f, 3 / 4.f, 1 / 8.f, 1 / 7.f, 6 / 7.f}},
        {1, 2, {{0, 0, 0}, {1, 0, 0}}, {1, 1}},
    };
    for (const auto& expected : cases) {
        std::vector<KernelInfo> infos(expected.infos.size());
        std::vector<float> weights(expected.weights.size());
        MagicKernel::CalculateKernels(expected.from, expected.to, infos, weights);
        EXPECT_EQ(infos, expected.infos) << expected.from;
        EXPECT_THAT(weights, Pointwise(FloatNear(1e-6f), expected.weights)) << expected.from;
    }
}

/// One result pixel straight from the source, with no sums kept.
Color32 PlainResample(const Pixmap<Color32>& source, const MagicKernel::Kernels& kernels, int x, int y) {
    const KernelInfo columns = kernels.infosX[x];
    const KernelInfo rows = kernels.infosY[y];
    Vector4 total(0);
    for (int m = rows.min; m <= rows.max; ++m) {
        Vector4 rowSum(0);
        for (int e = columns.min; e <= columns.max; ++e) {
            const Color32 pixel = source(e, m);
            rowSum += Vector4(pixel.r, pixel.g, pixel.b, pixel.a) * kernels.weightsX[columns.ki + e - columns.min];
        }
        total += rowSum * kernels.weightsY[rows.ki + m - rows.min];
    }
    // The conversion cuts off the fraction, so adding the floats in another order could change a
    // byte. That is why each row is summed before the rows are weighted.
    return {std::uint8_t(total.r), std::uint8_t(total.g), std::uint8_t(total.b), std::uint8_t(total.a)};
}

TEST(Resampling, ColoursEqualTheDirectSumsToTheByte) {
    const Pixmap<Color32> source = RandomColors(23, 61);
    for (const Int2D size : {Int2D(11, 30), Int2D(50, 70), Int2D(23, 3), Int2D(1, 1)}) {
        const Pixmap<Color32> result = Resampled(source, size.X, size.Y, false);
        const auto kernels = MagicKernel::CalculateKernels(23, 61, size.X, size.Y);
        Pixmap<Color32> expected(size);
        expected.Apply([&](int, int x, int y, Color32) { return PlainResample(source, kernels, x, y); });
        EXPECT_EQ(PixelsOf(result), PixelsOf(expected)) << size.ToString();
    }
}

TEST(Resampling, TruncatesColourChannels) {
    const Pixmap<Color32> source = MapOf<Color32>(2, {{0, 0, 0, 0}, {255, 255, 255, 255}});
    std::vector<Color32> expected;
    // White weighs 1/32, 9/32, 23/32 and 31/32 here: 255 * 9 / 32 = 71.7 is cut to 71.
    for (const std::uint8_t level : {7, 71, 183, 247}) expected.push_back({level, level, level, level});
    EXPECT_EQ(PixelsOf(Resampled(source, 4, 1, false)), expected);
}

TEST(Resampling, OtherTypesGoThroughTheirAccumulators) {
    // The same weights on 48 give 1.5, 13.5, 34.5 and 46.5, which this path rounds up instead of
    // cutting.
    EXPECT_EQ(PixelsOf(Resampled(MapOf<std::uint8_t>(2, {0, 48}), 4, 1, false)),
              (std::vector<std::uint8_t>{2, 14, 35, 47}));
    EXPECT_EQ(PixelsOf(Resampled(MapOf(2, {false, true}), 4, 1, false)), (std::vector{false, false, true, true}));
    EXPECT_EQ(Resampled(Pixmap<Vector2>(100, 50), 40, 40, true).Size(), Int2D(40, 20));
    EXPECT_EQ(PixelsOf(Resampled(Pixmap<Color>(0, 3), 2, 1, false)), std::vector<Color>(2));
}

TEST(Resampling, LeavesTheSourceAloneUnlessItSucceedsInPlace) {
    Pixmap<Color32> map = RandomColors(100, 10);
    const PixelArray<Color32> before = map.Pixels();
    EXPECT_FALSE(Resampled(map, 100, 10, false).Pixels().IsSharedWith(before));
    Resample(map, 100, 10, false);
    // A refused size must leave the map with its old array. The source is limited as well: 12000
    // columns are refused though the target has 100.
    EXPECT_THROW(Resample(map, 9000, 10, false), std::out_of_range);
    EXPECT_THROW(Resample(map, -1, 10, false), std::length_error);
    EXPECT_THROW(Resampled(Pixmap<bool>(12000, 1), 100, 1, false), std::out_of_range);
    EXPECT_TRUE(map.Pixels().IsSharedWith(before));
    Resample(map, 50, 50, true);
    EXPECT_EQ(map.Size(), Int2D(50, 5));
}

}  // namespace
}  // namespace Tavo::ToolKit
