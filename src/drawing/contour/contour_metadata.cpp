/*
 * Stores contour metadata as plain binary and reads it back, and parses the text that orders paint
 * paths. The data carries no field names or tags, so each Read() or ReadNew() must take exactly
 * what its Write() puts out, in the same order. Lists and map cells are checked against the
 * remaining data through their smallest stored sizes.
 */
#include "drawing/contour/contour_metadata.h"

#include "engine/core/files.h"

namespace Tavo::ToolKit {
namespace {

using Int32 = std::int32_t;

// Three 32-bit integers, as ContourPoint::Write() puts them out.
constexpr std::size_t StoredPointSize = 12;
constexpr std::size_t StoredVectorSize = 8;
// An empty path: one byte for `looped` and four for the count.
constexpr std::size_t SmallestPathSize = 5;

Int2D ReadSize(ByteReader& reader) {
    const auto width = reader.Read<Int32>();
    return {width, reader.Read<Int32>()};
}

Pixmap<int> ReadCells(ByteReader& reader, Int2D size) {
    // Checked before allocating. With 100 bytes left there is room for 25 cells, so 5 by 5 passes
    // and 5 by 6 throws. The product is taken in 64 bits, where 65536 by 65536 cannot wrap to 0.
    if (size.Min() < 0 || std::uint64_t(size.X) * size.Y > reader.Remaining() / sizeof(Int32)) {
        throw FormatError("The size of the reference map does not fit the data");
    }
    Pixmap<int> cells(size);
    for (int& cell : cells.Span()) cell = reader.Read<Int32>();
    return cells;
}

template <class Item>
std::vector<Item> ReadList(ByteReader& reader, std::size_t smallestItemSize) {
    std::vector<Item> items(reader.ReadCount(smallestItemSize));
    for (Item& item : items) item.Read(reader);
    return items;
}

template <class Item>
void WriteList(ByteWriter& writer, const std::vector<Item>& items) {
    writer.Write<Int32>(static_cast<Int32>(items.size()));
    for (const Item& item : items) item.Write(writer);
}

}  // namespace

std::optional<ContourRefMap> ContourRefMap::ReadNew(ByteReader& reader) {
    const Int2D size = ReadSize(reader);
    // Nothing follows the two numbers in this case; it is how a missing map is stored.
    if (size.Min() <= 0) return std::nullopt;
    return ContourRefMap(ReadCells(reader, size));
}

void ContourRefMap::Read(ByteReader& reader) { *this = ContourRefMap(ReadCells(reader, ReadSize(reader))); }

void ContourRefMap::Write(ByteWriter& writer) const {
    writer.Write<Int32>(Width());
    writer.Write<Int32>(Height());
    for (const int cell : Span()) writer.Write<Int32>(cell);
}

ContourPoint ContourPoint::ReadNew(ByteReader& reader) {
    // Braced initialisers are evaluated left to right, so the reads follow the stored order.
    // Function arguments would not guarantee that.
    return {.x = reader.Read<Int32>(), .y = reader.Read<Int32>(), .weight = reader.Read<Int32>()};
}

void ContourPoint::Write(ByteWriter& writer) const {
    for (const int value : {x, y, weight}) writer.Write<Int32>(value);
}

PaintPath PaintPath::ReadNew(ByteReader& reader) {
    PaintPath path;
    path.looped = reader.Read<std::uint8_t>() != 0;
    path.Points.resize(reader.ReadCount(StoredVectorSize));
    for (Vector2& point : path.Points) {
        point.x = reader.Read<float>();
        point.y = reader.Read<float>();
    }
    return path;
}

void PaintPath::Write(ByteWriter& writer) const {
    writer.Write<std::uint8_t>(looped ? 1 : 0);
    writer.Write<Int32>(static_cast<Int32>(Points.size()));
    for (const Vector2& point : Points) {
        writer.Write<float>(point.x);
        writer.Write<float>(point.y);
    }
}

ContourMetadata ContourMetadata::FromBytes(ByteSpan bytes) {
    ByteReader reader(bytes);
    ContourMetadata metadata;
    metadata.Read(reader);
    return metadata;
}

Bytes ContourMetadata::ToBytes() const {
    ByteWriter writer;
    Write(writer);
    return writer.Take();
}

void ContourMetadata::Read(ByteReader& reader) {
    *this = {.TotalWeight = reader.Read<Int32>(),
             .TotalCount = reader.Read<Int32>(),
             .AverageRadius = reader.Read<float>(),
             .RefMap = ContourRefMap::ReadNew(reader),
             .Points = ReadList<ContourPoint>(reader, StoredPointSize),
             .PaintPaths = ReadList<PaintPath>(reader, SmallestPathSize)};
}

void ContourMetadata::Write(ByteWriter& writer) const {
    writer.Write<Int32>(TotalWeight);
    writer.Write<Int32>(TotalCount);
    writer.Write<float>(AverageRadius);
    // A missing map is written as an empty one, which ReadNew() turns back into nothing.
    RefMap.value_or(ContourRefMap()).Write(writer);
    WriteList(writer, Points);
    WriteList(writer, PaintPaths);
}

void ContourMetadata::Save(const std::filesystem::path& path) const { Files::Write(path, ToBytes()); }

void ContourMetadata::Dispose() {
    RefMap.reset();
    Points.clear();
}

std::vector<int> ParsePaintPathOrder(std::string_view order, int pathCount) {
    std::vector<int> numbers;
    int sign = 1;
    std::int64_t number = 0;
    const auto endNumber = [&] {
        // Numbers count from 1, so 0 also stands for "no digits seen", as between two separators.
        if (number != 0 && number <= pathCount) numbers.push_back(sign * static_cast<int>(number));
        sign = 1;
        number = 0;
    };
    for (const char character : order) {
        if (character >= '0' && character <= '9') {
            // Stops growing once it is too large, so long digit runs cannot overflow: with 12
            // paths "12345" stays at 123 and is dropped.
            if (number <= pathCount) number = number * 10 + (character - '0');
        } else if (character == '-') {
            // Two signs cancel out, so "--2" gives 2.
            sign = -sign;
        } else if (character != '+') {
            endNumber();
        }
    }
    // The last number has no separator after it.
    endNumber();
    return numbers;
}

}  // namespace Tavo::ToolKit
