/*
 * Checks the bit arithmetic on a pixel's eight neighbours and the thinning of shapes to skeletons.
 * Shapes and results are written as text, rows separated by slashes.
 */
#include <gtest/gtest.h>

#include "imageprocessing/morphology/pixmap_morphology.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using namespace PixmapMorphology;

TEST(Morphology, NeighbourMasksGoRoundTheRing) {
    // Bits run round the ring from the upper left: right, lower right and lower are bits 3, 4 and
    // 5, so 8 + 16 + 32 = 56.
    EXPECT_EQ(GetNeighbors(Pixmap(2, 2, true), 0, 0, false), 56);
    EXPECT_EQ(GetNeighbors(Pixmap(2, 2, false), 1, 0, true), 31);
    EXPECT_EQ(CountTransitions(255), 0);
    // 133 sets bits 0, 2 and 7; bits 7 and 0 are adjacent, which leaves four changes.
    EXPECT_EQ(CountTransitions(133), 4);
    EXPECT_EQ(RotateLeft(1, -1), 128);
    EXPECT_EQ(RotateRight(3, 9), 129);
}

TEST(Morphology, ThinsShapesWithoutLosingThem) {
    const struct {
        const char* shape;
        bool trim;
        // -1 sets no limit; with 0 the trimming still removes the corner of an elbow.
        int iterations;
        const char* skeleton;
    } cases[] = {
        {"#", true, -1, "#"},
        {"####", true, -1, "####"},
        {"#../.#./..#", true, -1, "#../.#./..#"},
        {"##/##", false, -1, "#./.."},
        {"###/###/###", false, -1, ".../.#./..."},
        {"###/###/###", false, 1, ".#./##./..."},
        {"#######/#######/#######", false, -1, "......./.####../......."},
        {"##/.#", true, 0, "#./.#"},
    };
    for (const auto& [shape, trim, iterations, skeleton] : cases) {
        const Pixmap<bool> thin = Skeleton(Letters(shape), [](char c) { return c == '#'; }, trim, iterations);
        EXPECT_EQ(TextOf(thin.Convert<char>([](bool set) { return set ? '#' : '.'; })), skeleton) << shape;
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
