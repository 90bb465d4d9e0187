#include "imageprocessing/distance/euclidean_distance_field.h"

namespace Tavo::ToolKit::EuclideanDistanceField {
namespace {

/// Offers the pixel (x, y) the seed of its neighbour one step away; a tie keeps the seed that it has.
template <class Point>
void Relax(Pixmap<Point>& map, int x, int y, int stepX, int stepY) {
    if (!map.Contains(x + stepX, y + stepY)) return;
    Point* pixels = map.Pixels().data();
    Point& best = pixels[map.ToIndex(x, y)];
    const Point candidate = pixels[map.ToIndex(x + stepX, y + stepY)] + Point(stepX, stepY);
    if (candidate.SquaredMagnitude() < best.SquaredMagnitude()) best = candidate;
}

/// One pass over all rows, from the first pixel on (`Direction` 1) or from the last one back (-1).
template <int Direction, class Point>
void Sweep(Pixmap<Point>& map) {
    constexpr int Back = -Direction;
    const Int2D first = Direction > 0 ? Int2D() : map.Size() - 1;
    for (int row = 0; row < map.Height(); ++row) {
        const int y = first.Y + row * Direction;
        if (map.Width() == 1) Relax(map, 0, y, 0, Back);
        for (int column = 1; column < map.Width(); ++column) {
            const int x = first.X + column * Direction;
            Relax(map, x, y, Back, Back);
            Relax(map, x, y, 0, Back);
            Relax(map, x, y, Back, 0);
            Relax(map, x, y, Direction, Back);
        }
        for (int column = map.Width() - 2; column >= 0; --column)
            Relax(map, first.X + column * Direction, y, Direction, 0);
    }
}

}  // namespace

void DistanceTransform(Pixmap<Int2D>& pixmap) {
    Sweep<1>(pixmap);
    Sweep<-1>(pixmap);
}

void DistanceTransform(Pixmap<Short2D>& pixmap) {
    Sweep<1>(pixmap);
    Sweep<-1>(pixmap);
}

}  // namespace Tavo::ToolKit::EuclideanDistanceField
