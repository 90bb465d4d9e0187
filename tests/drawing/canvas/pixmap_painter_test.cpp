/*
 * Checks how a brush is stamped on a canvas against exact pixel lists, a plain blend without
 * skipping and hand-computed colours. Move announces where a dab lands and the Paint or Blend
 * after it may leave out pixels the previous dab covered, so each dab needs both calls in that
 * order.
 */
#include "drawing/canvas/pixmap_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/canvas/paint_operations.h"
#include "engine/math/random.h"

namespace Tavo::ToolKit {
namespace {

constexpr Color32 Red{255, 0, 0, 255};

TEST(PixmapPainter, SkipsWhatTheLastDabCovered) {
    PixmapPainter painter;
    painter.SetBrush(New<Pixmap<Color32>>(2, 2, Red));
    const auto stampedAt = [&](int x, int y, bool endStroke = false) {
        std::vector<int> brushPixels;
        painter.Move(x, y, endStroke);
        painter.Paint(Pixmap<Color32>(8, 8), x, y, [&](int j, int) { brushPixels.push_back(j); });
        return brushPixels;
    };
    EXPECT_EQ(stampedAt(0, 0), (std::vector{0, 1, 2, 3}));
    // Brush pixels count row by row, so 1 and 3 are the right column, all that a step of one to
    // the right newly covers.
    EXPECT_EQ(stampedAt(1, 0), (std::vector{1, 3}));
    EXPECT_EQ(stampedAt(1, 0), (std::vector{1, 3}));
    EXPECT_EQ(stampedAt(3, 0), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(stampedAt(2, 1), (std::vector{0, 2, 3}));
    EXPECT_EQ(stampedAt(2, 2, true), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(stampedAt(-1, 7), (std::vector{1}));
}

TEST(PixmapPainter, SkippingNeverChangesThePicture) {
    RandomSource random(5);
    const auto brush = New<Pixmap<Color32>>(7, 6);
    // The half-transparent red builds up each time it is blended, so skipping it would show,
    // unlike a repeat of the opaque red or the empty ink.
    const Color32 inks[] = {{}, {}, Red, Red, Red, {0, 0, 255, 255}, {255, 0, 0, 90}};
    brush->Apply([&](Color32) { return inks[random.Range(0, 7)]; });
    PixmapPainter painter;
    painter.SetBrush(brush);

    Pixmap<Color32> skipped(5, 9), plain(5, 9);
    Int2D at;
    for (int dab = 0; dab < 2000; ++dab) {
        at += Int2D(random.Range(-1, 2), random.Range(-1, 2));
        // The 7 by 6 brush can drift wholly off the 5 by 9 canvas on every side, so clipping is
        // exercised as well.
        at.Clamp({-8, -7}, {6, 10});
        painter.Move(at.X, at.Y, false);
        painter.Blend(skipped, at.X, at.Y, PaintOp_AlphaBlend);
        PixmapPainter::Blend(*brush, {}, plain, at.X, at.Y, PaintOp_AlphaBlend);
        ASSERT_TRUE(std::ranges::equal(skipped.Span(), plain.Span())) << dab;
    }
}

TEST(PixmapPainter, MakesFeatheredDiscs) {
    const Pixmap<Color32> disc = PixmapPainter::CircleBrush(9.5f, 1);
    EXPECT_EQ(disc.Size(), Int2D(10, 10));
    EXPECT_EQ(disc(4, 5), (Color32{255, 255, 255, 255}));
    // This pixel's centre is 4.53 from the middle of the ten-pixel square, 0.47 inside a radius of
    // 5, and 0.47 * 255 is about 120.
    EXPECT_EQ(disc(0, 4).a, 120);
    EXPECT_EQ(disc(9, 5).a, 120);
    EXPECT_EQ(disc(0, 0).a, 0);
    EXPECT_EQ(PixmapPainter::CircleBrush(1, 1)(0, 0).a, 0);
}

// Fractions are cut off: erasing with alpha 100 leaves 200 * 155 / 255 = 121, and blending 128
// over 128 gives 128 + 128 * 127 / 255 = 191.
TEST(PaintOperations, CombineBrushAndCanvas) {
    const struct {
        Color32 (*operation)(Color32, Color32);
        Color32 brush, canvas, result;
    } cases[] = {
        {PaintOp_Erase, Red, {1, 2, 3, 200}, {1, 2, 3, 0}},
        {PaintOp_Erase, {9, 9, 9, 100}, {1, 2, 3, 200}, {1, 2, 3, 121}},
        {PaintOp_AlphaBlend, {200, 7, 0, 128}, {0, 7, 100, 128}, {133, 7, 33, 191}},
        {PaintOp_AlphaBlend, {200, 7, 0, 128}, {255, 255, 255, 0}, {200, 7, 0, 128}},
        {PaintOp_AlphaBlend, {9, 9, 9, 0}, {255, 255, 255, 0}, {}},
        {PaintOp_AlphaMax, {200, 7, 0, 128}, {0, 7, 100, 128}, {133, 7, 33, 128}},
        {PaintOp_Add, {255, 100, 0, 128}, {255, 50, 0, 128}, {255, 75, 0, 255}},
    };
    for (const auto& row : cases) EXPECT_EQ(row.operation(row.brush, row.canvas), row.result) << &row - cases;
}

}  // namespace
}  // namespace Tavo::ToolKit
