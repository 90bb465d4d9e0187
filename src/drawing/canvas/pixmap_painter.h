#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>

#include "drawing/canvas/skipmap_cache.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// Called with the index of a brush pixel and the index of the target pixel beneath it.
template <class F>
concept StampOperation = std::invocable<F&, int, int>;

/// Stamps a brush onto pixel maps, dab after dab, visiting only the pixels that a dab can change.
class PixmapPainter {
public:
    /// An antialiased disc, `size` pixels wide when rounded up.
    static Pixmap<Color32> CircleBrush(float size, float feather, Color32 color = {255, 255, 255, 255});

    const Ref<const Pixmap<Color32>>& Brush() const { return brush; }
    /// Either form ends the stroke. The first builds the skip tables itself.
    void SetBrush(const Ref<const Pixmap<Color32>>& newBrush);
    void SetBrush(const Ref<const Pixmap<Color32>>& newBrush, const Ref<const SkipmapCache>& cache);

    /// The table in force for the next dab.
    SkipTable Skipmap() const { return skipmapCache ? (*skipmapCache)(step.X, step.Y) : SkipTable(); }
    void SetSkipmap(int dx, int dy) { step = {dx, dy}; }

    bool IsStroke() const { return isStroke; }
    void EndStroke();
    /// Tells where the next dab goes, which selects the table for the step from the last one.
    void Move(int x, int y, bool endStroke);

    /// Stamps the brush with its first pixel at the offset, clipped to the target.
    void Paint(const Pixmap<Color32>& target, int offsetX, int offsetY, StampOperation auto&& operation) const {
        if (brush) Paint(*brush, Skipmap(), target, offsetX, offsetY, operation);
    }
    /// The same with `operation(brushPixel, targetPixel)`, which answers the new target pixel.
    void Blend(Pixmap<Color32>& target, int offsetX, int offsetY, auto&& operation) const {
        if (brush) Blend(*brush, Skipmap(), target, offsetX, offsetY, operation);
    }

    template <class B, class T>
    static void Paint(const Pixmap<B>& brush, SkipTable skipmap, const Pixmap<T>& target, int ofsX, int ofsY,
                      StampOperation auto&& operation) {
        if (skipmap.empty()) return PaintWithoutSkipmap(brush, target, ofsX, ofsY, operation);
        PaintWithSkipmap(brush, skipmap, target, ofsX, ofsY, operation);
    }

    template <class B, class T>
    static void Blend(const Pixmap<B>& brush, SkipTable skipmap, Pixmap<T>& target, int ofsX, int ofsY,
                      std::invocable<const B&, const T&> auto&& operation) {
        const B* from = brush.Pixels().data();
        T* to = target.Pixels().data();
        Paint(brush, skipmap, target, ofsX, ofsY, [=](int j, int i) { to[i] = operation(from[j], to[i]); });
    }

    template <class B, class T>
    static void PaintWithoutSkipmap(const Pixmap<B>& brush, const Pixmap<T>& target, int ofsX, int ofsY,
                                    StampOperation auto&& operation) {
        const IntRect area = target.Rect().Intersection({{ofsX, ofsY}, brush.Size()});
        for (int y = area.Min.Y; y < area.Max.Y; ++y) {
            for (int x = area.Min.X; x < area.Max.X; ++x)
                operation(brush.ToIndex(x - ofsX, y - ofsY), target.ToIndex(x, y));
        }
    }

    template <class B, class T>
    static void PaintWithSkipmap(const Pixmap<B>& brush, SkipTable skipmap, const Pixmap<T>& target, int ofsX, int ofsY,
                                 StampOperation auto&& operation) {
        if (skipmap.size() < brush.Span().size()) throw std::invalid_argument("The skip table is another brush's");
        const IntRect area = target.Rect().Intersection({{ofsX, ofsY}, brush.Size()});
        if (area.Min.X >= area.Max.X) return;

        const std::uint32_t* table = skipmap.data();
        const int brushWidth = brush.Width();
        const int targetWidth = target.Width();
        for (int y = area.Min.Y; y < area.Max.Y; ++y) {
            // The brush index of the target's column 0 on this row.
            int base = (y - ofsY) * brushWidth - ofsX;
            for (int x = area.Min.X; x < area.Max.X;) {
                const std::uint32_t entry = table[base + x];
                if (entry == SkipEntry::Stamp) {
                    // Pixels to stamp come in runs: go through one without working out the next jump.
                    const int row = y * targetWidth;
                    do {
                        operation(base + x, x + row);
                        ++x;
                    } while (x < area.Max.X && table[base + x] == SkipEntry::Stamp);
                    continue;
                }
                if (entry == SkipEntry::Finished) return;
                if (const int rows = SkipEntry::Rows(entry); rows != 0) {
                    y += rows;
                    if (y >= area.Max.Y) return;
                    base = (y - ofsY) * brushWidth - ofsX;
                }
                const int next = x + SkipEntry::Columns(entry);
                if (next >= area.Max.X) break;
                x = std::max(next, area.Min.X);
            }
        }
    }

private:
    Ref<const Pixmap<Color32>> brush;
    Ref<const SkipmapCache> skipmapCache;
    /// The step whose table is in force.
    Int2D step;
    Int2D previous;
    bool isStroke = false;
};

}  // namespace Tavo::ToolKit
