/*
 * Thins a shape by passing it back and forth between two maps: each `Erode` reads one and writes
 * the other, and `flip` selects both the direction and the erasing rule. Only the listed positions
 * are visited, so the cost falls as the shape shrinks. `Skeletonize` stops at a pass that erases
 * nothing, brings the latest state back into the caller's map and trims last.
 */
#include "imageprocessing/morphology/skeletonization.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imageprocessing/morphology/neighbor_mask.h"

namespace Tavo::ToolKit::Skeletonization {
namespace {

using namespace Neighbor;
using PixmapMorphology::GetNeighbors;

std::vector<Int2D> InitializePositions(const Pixmap<bool>& pixmap) {
    std::vector<Int2D> positions;
    positions.reserve(std::ranges::count(pixmap.Span(), true));
    pixmap.Scan([&](int, int x, int y, bool set) {
        if (set) positions.emplace_back(x, y);
    });
    return positions;
}

// Fills the gap with the last entry, which `Erode` has already visited because it walks backwards.
void RemovePosition(std::vector<Int2D>& positions, std::size_t index) {
    positions[index] = positions.back();
    positions.pop_back();
}

bool CanBeErased(const Pixmap<bool>& source, int x, int y, bool flip) {
    const std::uint8_t neighbors = GetNeighbors(source, x, y, false);
    const int count = PixmapMorphology::Count(neighbors);
    // Two changes round the ring mean one unbroken run of neighbours, so erasing the pixel does
    // not split them.
    if (count < 2 || count > 6 || PixmapMorphology::CountTransitions(neighbors) != 2) return false;
    const auto hasAll = [neighbors](int mask) { return (neighbors & mask) == mask; };
    if (flip) return !hasAll(Up | Right | Left) && !hasAll(Up | Down | Left);
    return !hasAll(Up | Right | Down) && !hasAll(Right | Down | Left);
}

// Looks at the map being written: of a 2 by 2 square, three pixels are erased and the fourth, now
// alone, stays.
bool ShouldRemain(const Pixmap<bool>& target, int x, int y) { return GetNeighbors(target, x, y, false) == 0; }

/// One sub-iteration; tells whether it erased anything.
bool Erode(const Pixmap<bool>& source, Pixmap<bool>& target, std::vector<Int2D>& positions, bool flip) {
    bool erasedAny = false;
    for (std::size_t i = positions.size(); i-- > 0;) {
        const auto [x, y] = positions[i];
        if (source(x, y)) {
            const bool erased = CanBeErased(source, x, y, flip) && !ShouldRemain(target, x, y);
            target(x, y) = !erased;
            erasedAny |= erased;
        } else {
            // The pixel was erased a pass ago, but this map still has it set; only now may its
            // position go.
            target(x, y) = false;
            RemovePosition(positions, i);
        }
    }
    return erasedAny;
}

void Trim(Pixmap<bool>& pixmap) {
    // Two adjoining sides, alone or with one outer diagonal. The sides touch each other
    // diagonally, so the line holds without the crook.
    static constexpr std::uint8_t Crooks[] = {
        Up | Right,   Up | Right | UpLeft,     Up | Right | DownRight,   //
        Right | Down, Right | Down | UpRight,  Right | Down | DownLeft,  //
        Down | Left,  Down | Left | DownRight, Down | Left | UpLeft,     //
        Left | Up,    Left | Up | DownLeft,    Left | Up | UpRight,
    };
    pixmap.Apply([&](int, int x, int y, bool set) {
        return set && std::ranges::count(Crooks, GetNeighbors(pixmap, x, y, false)) == 0;
    });
}

}  // namespace

void Skeletonize(Pixmap<bool>& pixmap, bool trim, int iterations) {
    Pixmap<bool> second = pixmap.Copy();
    std::vector<Int2D> positions = InitializePositions(pixmap);
    bool flip = false;
    for (int done = 0; iterations < 0 || done < iterations; ++done) {
        if (!Erode(flip ? second : pixmap, flip ? pixmap : second, positions, flip)) break;
        flip = !flip;
    }
    // After an odd number of erasing passes the latest state is in `second`.
    if (flip) pixmap.Blit(second, 0, 0);
    if (trim) Trim(pixmap);
}

}  // namespace Tavo::ToolKit::Skeletonization
