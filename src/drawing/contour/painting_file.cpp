/*
 * Converts zone paintings and free canvases to bytes and back. Each reader takes the fields in the
 * order and width in which its writer puts them, and nothing in between marks where a field
 * begins, so the two sides have to change together and a change makes existing files unreadable.
 * Both layouts share one pixel block, whose size is checked before a picture is allocated for it.
 */
#include "drawing/contour/painting_file.h"

#include <cmath>
#include <cstdint>

#include "engine/render/picture.h"
#include "foundation/color/color_helper.h"
#include "imageprocessing/conversion/pixmap_bytes.h"
#include "imageprocessing/filters/pixmap_resampling.h"
#include "imageprocessing/quantization/pixmap_quantization.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::int32_t HalfDepthFormat = 0x4444;
constexpr std::int32_t FullDepthFormat = 0x8888;
constexpr int LargestTileSize = 4096;
constexpr std::size_t PairBytes = 4;
// Two bytes each for width and height, then four for the format.
constexpr std::size_t BlockHeaderBytes = 8;

void WritePair(ByteWriter& writer, Short2D pair) {
    writer.Write<std::int16_t>(pair.X);
    writer.Write<std::int16_t>(pair.Y);
}

// Braces evaluate their elements from left to right, which guarantees that X is read before Y.
// Parentheses would not.
Int2D ReadPair(ByteReader& reader) { return {reader.Read<std::int16_t>(), reader.Read<std::int16_t>()}; }

void WriteVector(ByteWriter& writer, Vector3 vector) {
    for (const float coordinate : {vector.x, vector.y, vector.z}) writer.Write<float>(coordinate);
}

Vector3 ReadVector(ByteReader& reader) {
    const Vector3 vector{reader.Read<float>(), reader.Read<float>(), reader.Read<float>()};
    // One infinite or NaN coordinate makes the whole sum non-finite, so a single test covers all
    // three.
    if (!std::isfinite(vector.x + vector.y + vector.z)) throw FormatError("The canvas is nowhere");
    return vector;
}

int ReadTileSize(ByteReader& reader) {
    const int size = reader.Read<std::int32_t>();
    // The upper bound also limits a tile to 4096 * 4096 * 4 bytes, or 64 MiB, in the size
    // calculation for free canvases.
    if (size < 2 || size > LargestTileSize) throw FormatError(fmt::format("A tile size of {} is impossible", size));
    return size;
}

Pixmap<Color32> ReadPixmap(ByteReader& reader, bool heedFormat) {
    const Int2D size = ReadPair(reader);
    if (size.Min() < 1 || size.Max() > LargestPictureSide) {
        throw FormatError(fmt::format("A picture of {} x {} is impossible", size.X, size.Y));
    }
    // The read stands to the left of && so that the four format bytes are consumed even when they
    // are not heeded. A format other than the half-depth one is read as full depth.
    const bool halfDepth = reader.Read<std::int32_t>() == HalfDepthFormat && heedFormat;
    // A block of 100 x 50 takes 10000 bytes at half depth and 20000 at full depth.
    const ByteSpan bytes = reader.ReadBytes(static_cast<std::size_t>(size.X) * size.Y * (halfDepth ? 2 : 4));

    Pixmap<Color32> pixmap(size);
    PixmapTextureExtensions::FromBytes(pixmap, bytes, halfDepth ? TextureFormat::RGBA4444 : TextureFormat::RGBA32);
    return pixmap;
}

}  // namespace

void WritePixmap(ByteWriter& writer, const Pixmap<Color32>& pixmap, const PixelEncoding& encoding) {
    Pixmap<Color32> stored = pixmap;
    if (encoding.scale < 1) {
        // Rounds up and keeps at least one pixel a side: 5 x 3 at a scale of 0.5 becomes 3 x 2. A
        // scale above 1 never gets here, so pictures are not enlarged.
        const Int2D size = Int2D::Max(Int2D::Ceil(Vector2(pixmap.Width(), pixmap.Height()) * encoding.scale), {1, 1});
        stored = PixmapResampling::Resampled(pixmap, size.X, size.Y, false);
    }
    const TextureFormat format = encoding.halfDepth ? TextureFormat::RGBA4444 : TextureFormat::RGBA32;
    if (encoding.halfDepth && encoding.dither) {
        // Dithering changes pixels in place, so it gets a copy of its own in case these are shared
        // with the caller's pixmap.
        stored = stored.Copy();
        PixmapQuantization::DitherFloydSteinberg(stored, format);
    }

    // This is the size after shrinking, from which the reader works out how many bytes follow. The
    // size before it is not recorded.
    WritePair(writer, stored.Size());
    writer.Write<std::int32_t>(encoding.halfDepth ? HalfDepthFormat : FullDepthFormat);
    writer.WriteBytes(PixmapTextureExtensions::ToBytes(stored, format));
}

ZonePainting ZonePainting::FromBytes(ByteSpan file) {
    ByteReader reader(file);
    ZonePainting painting;
    painting.tileSize = ReadTileSize(reader);
    painting.nonemptyTiles.resize(reader.ReadCount(PairBytes));
    for (Int2D& index : painting.nonemptyTiles) index = ReadPair(reader);
    painting.pixels = ReadPixmap(reader, true);
    painting.contourCount = reader.Read<std::int32_t>();
    painting.averageColor = ColorHelper::FromRgba(reader.Read<std::int32_t>());
    return painting;
}

Bytes ZonePainting::ToBytes(const PixelEncoding& encoding) const {
    ByteWriter writer;
    writer.Write<std::int32_t>(tileSize);
    writer.Write<std::int32_t>(static_cast<int>(nonemptyTiles.size()));
    // The tile size and these indices are written as they are, even when the encoding shrinks the
    // pixels.
    for (const Int2D index : nonemptyTiles) WritePair(writer, index);
    WritePixmap(writer, pixels, encoding);
    writer.Write<std::int32_t>(contourCount);
    writer.Write<std::int32_t>(ColorHelper::ToRgba(averageColor));
    return writer.Take();
}

FreePainting FreePainting::FromBytes(ByteSpan file) {
    ByteReader reader(file);
    FreePainting painting;
    painting.position = ReadVector(reader);
    painting.scale = ReadVector(reader);
    painting.tileSize = ReadTileSize(reader);
    const Int2D tileSize(painting.tileSize, painting.tileSize);
    // An entry is an index, a block header and full-depth pixels: for tiles of 256 that is 4 + 8 +
    // 262144 bytes. Starting the product with sizeof keeps it in size_t.
    painting.tiles.resize(reader.ReadCount(PairBytes + BlockHeaderBytes + sizeof(Color32) * tileSize.X * tileSize.Y));
    for (Tile& tile : painting.tiles) {
        tile.index = ReadPair(reader);
        // The format field is skipped over, since tiles are stored at full depth.
        tile.pixels = ReadPixmap(reader, false);
        if (tile.pixels.Size() != tileSize) throw FormatError("A tile is not of the canvas's tile size");
    }
    return painting;
}

Bytes FreePainting::ToBytes() const {
    ByteWriter writer;
    WriteVector(writer, position);
    WriteVector(writer, scale);
    writer.Write<std::int32_t>(tileSize);
    writer.Write<std::int32_t>(static_cast<int>(tiles.size()));
    for (const Tile& tile : tiles) {
        WritePair(writer, tile.index);
        // The default encoding neither shrinks nor halves the depth, as FromBytes requires of a
        // tile.
        WritePixmap(writer, tile.pixels);
    }
    return writer.Take();
}

}  // namespace Tavo::ToolKit
