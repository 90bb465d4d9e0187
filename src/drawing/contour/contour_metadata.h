#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/math/vector.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// A coarse grid over a zone whose cells name the contour cell that painting over them accounts for.
/// The low 24 bits are that cell's index (0 is a cell too, not "none"); the high 8 add its neighbours.
class ContourRefMap : public Pixmap<int> {
public:
    static constexpr int BIT_ID_MASK = 0x00FFFFFF;
    static constexpr int BIT_NB0 = 1 << 31;  ///< id - 1
    static constexpr int BIT_NB1 = 1 << 30;  ///< id + 1
    static constexpr int BIT_NB2 = 1 << 29;  ///< id - width
    static constexpr int BIT_NB3 = 1 << 28;  ///< id + width
    static constexpr int BIT_NB4 = 1 << 27;  ///< id - width - 1
    static constexpr int BIT_NB5 = 1 << 26;  ///< id + width - 1
    static constexpr int BIT_NB6 = 1 << 25;  ///< id - width + 1
    static constexpr int BIT_NB7 = 1 << 24;  ///< id + width + 1

    // Working marks for whoever prepares a map; they share their bits with the neighbour flags.
    static constexpr int BIT_CONTOUR = BIT_NB0;
    static constexpr int BIT_PAINTED = BIT_NB1;
    static constexpr int BIT_INSIDE = BIT_NB2;
    static constexpr int BIT_ACCOUNTED = BIT_NB2;
    static constexpr int BIT_MASK = 0x1FFFFFFF;

    ContourRefMap() = default;
    /// Shares the cells.
    explicit ContourRefMap(const Pixmap<int>& cells) : Pixmap(cells) {}

    /// Nothing for a stored width or height below 1.
    static std::optional<ContourRefMap> ReadNew(ByteReader& reader);
    void Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;
};

/// A point of the contour, in cells of the reference map.
struct ContourPoint {
    int x = 0;
    int y = 0;
    int weight = 0;

    static ContourPoint ReadNew(ByteReader& reader);
    void Read(ByteReader& reader) { *this = ReadNew(reader); }
    void Write(ByteWriter& writer) const;

    friend bool operator==(const ContourPoint&, const ContourPoint&) = default;
};

/// A line for hints and stars to follow, in fractions of the zone's full rectangle.
struct PaintPath {
    std::vector<Vector2> Points;
    bool looped = false;

    static PaintPath ReadNew(ByteReader& reader);
    void Read(ByteReader& reader) { *this = ReadNew(reader); }
    void Write(ByteWriter& writer) const;

    friend bool operator==(const PaintPath&, const PaintPath&) = default;
};

/// What the baker knows about a zone's guiding contour.
///
/// It is stored as its fields in this order, little-endian and without a header; every list follows its 32-bit count.
/// Reading damaged data throws `FormatError` and changes nothing.
struct ContourMetadata {
    int TotalWeight = 0;
    /// How many reference cells can be accounted for.
    int TotalCount = 0;
    /// As a fraction of the smaller side of the zone's painting.
    float AverageRadius = 0;
    std::optional<ContourRefMap> RefMap;
    /// In the order in which automatic completion strokes through them.
    std::vector<ContourPoint> Points;
    std::vector<PaintPath> PaintPaths;

    static ContourMetadata FromBytes(ByteSpan bytes);
    Bytes ToBytes() const;
    void Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;
    void Save(const std::filesystem::path& path) const;

    /// Drops the map and the points; the paths stay.
    void Dispose();
};

/// The signed, 1-based path numbers in a text such as "3,-1,2"; a negative one means walking that path backwards.
/// Zero and numbers above `pathCount` are skipped. A minus sign toggles the sign without ending the number.
std::vector<int> ParsePaintPathOrder(std::string_view order, int pathCount);

}  // namespace Tavo::ToolKit
