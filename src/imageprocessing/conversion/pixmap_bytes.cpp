/*
 * Converts between colour pixels and packed bytes through layouts that are put together at compile
 * time. CodecOf turns the run-time format into a Codec, which holds the pixel size and two
 * function pointers of the matching layout. The public functions pick the codec, check the room
 * and then make one indirect call for the whole map, so the pixel loops do not branch on the
 * format. The layouts check no bounds themselves, so CheckRoom has to come before them.
 */
#include "imageprocessing/conversion/pixmap_bytes.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace Tavo::ToolKit::PixmapTextureExtensions {
namespace {

using Byte = std::uint8_t;
using Channel = Byte Color32::*;

constexpr Channel R = &Color32::r;
constexpr Channel G = &Color32::g;
constexpr Channel B = &Color32::b;
constexpr Channel A = &Color32::a;

/// What the channels that a layout lacks read back as.
constexpr Color32 OpaqueBlack{0, 0, 0, 255};

/// The pixel memory itself.
struct Rgba32 {
    static constexpr std::size_t BytesPerPixel = sizeof(Color32);

    static void Write(std::span<const Color32> pixels, Byte* data) {
        std::memcpy(data, pixels.data(), pixels.size_bytes());
    }
    static void Read(std::span<Color32> pixels, const Byte* data) {
        std::memcpy(pixels.data(), data, pixels.size_bytes());
    }
};

/// A byte for each of the channels, in their order.
template <Channel... Channels>
struct ByteLayout {
    static constexpr std::size_t BytesPerPixel = sizeof...(Channels);

    static void Write(std::span<const Color32> pixels, Byte* data) {
        // The comma fold runs from left to right, so the template arguments give the byte order:
        // with A, R, G, B alpha is written first.
        for (const Color32& pixel : pixels) ((*data++ = pixel.*Channels), ...);
    }
    static void Read(std::span<Color32> pixels, const Byte* data) {
        for (Color32& pixel : pixels) {
            // Comes before the channels are read, as a layout may name only some of them: RGB24
            // leaves alpha at 255, Alpha8 leaves the colour black.
            pixel = OpaqueBlack;
            ((pixel.*Channels = *data++), ...);
        }
    }
};

/// One channel's bits within a 16-bit word.
template <Channel Member, int Shift, int Bits>
struct Field {
    static constexpr unsigned Highest = (1u << Bits) - 1;

    // Scales 0..255 down to the field's range: in five bits, 200 becomes 200 * 31 / 255 = 24,
    // which Unpack turns into 24 * 255 / 31 = 197. Only the ends, 0 and 255, are sure to survive
    // in every width.
    static unsigned Pack(const Color32& pixel) { return (pixel.*Member * Highest / 255) << Shift; }
    static void Unpack(unsigned word, Color32& pixel) { pixel.*Member = (word >> Shift & Highest) * 255 / Highest; }
};

/// A 16-bit word, low byte first.
template <class... Fields>
struct WordLayout {
    static constexpr std::size_t BytesPerPixel = 2;

    static void Write(std::span<const Color32> pixels, Byte* data) {
        for (const Color32& pixel : pixels) {
            // The fields are merged by OR, so their bit ranges must not overlap.
            const unsigned word = (Fields::Pack(pixel) | ...);
            *data++ = word & 0xFF;
            *data++ = word >> 8;
        }
    }
    static void Read(std::span<Color32> pixels, const Byte* data) {
        for (Color32& pixel : pixels) {
            // Put together from single bytes, so the machine's own byte order plays no part.
            const unsigned word = data[0] | data[1] << 8;
            data += BytesPerPixel;
            pixel = OpaqueBlack;
            (Fields::Unpack(word, pixel), ...);
        }
    }
};

// The first channel takes the top four bits. Opaque red in RGBA4444 is the word 0xF00F, stored as
// 0x0F, 0xF0.
template <Channel First, Channel Second, Channel Third, Channel Fourth>
using NibbleLayout = WordLayout<Field<First, 12, 4>, Field<Second, 8, 4>, Field<Third, 4, 4>, Field<Fourth, 0, 4>>;

/// A layout chosen at run time.
struct Codec {
    // Left implicit so that CodecOf can return a layout object directly; only its type matters.
    template <class Layout>
    Codec(Layout) : bytesPerPixel(Layout::BytesPerPixel), write(Layout::Write), read(Layout::Read) {}

    void CheckRoom(const Pixmap<Color32>& pixmap, std::size_t length, std::size_t offset) const {
        // The offset is tested first, since the unsigned subtraction would wrap. Dividing the room
        // avoids a product that could overflow: 25 bytes from offset 6 leave 19, which hold 9
        // pixels of two bytes, so a map of 10 throws.
        if (offset > length || pixmap.Span().size() > (length - offset) / bytesPerPixel) {
            throw std::out_of_range("The bytes are too few for the pixel map");
        }
    }

    std::size_t bytesPerPixel;
    void (*write)(std::span<const Color32>, Byte*);
    void (*read)(std::span<Color32>, const Byte*);
};

Codec CodecOf(TextureFormat format, std::string_view operation) {
    switch (format) {
        case TextureFormat::RGBA32: return Rgba32();
        case TextureFormat::ARGB32: return ByteLayout<A, R, G, B>();
        case TextureFormat::BGRA32: return ByteLayout<B, G, R, A>();
        case TextureFormat::RGB24: return ByteLayout<R, G, B>();
        case TextureFormat::Alpha8: return ByteLayout<A>();
        case TextureFormat::RGBA4444: return NibbleLayout<R, G, B, A>();
        case TextureFormat::ARGB4444: return NibbleLayout<A, R, G, B>();
        case TextureFormat::RGB565: return WordLayout<Field<R, 11, 5>, Field<G, 5, 6>, Field<B, 0, 5>>();
        default:
            throw std::invalid_argument(
                fmt::format("Pixmap<Color32>.{}(): {} not supported", operation, Formats::Name(format)));
    }
}

}  // namespace

Bytes ToBytes(const Pixmap<Color32>& pixmap, TextureFormat format) {
    Bytes data(pixmap.Span().size() * CodecOf(format, "ToBytes").bytesPerPixel);
    ToBytes(pixmap, data, format);
    return data;
}

std::span<Byte> ToBytes(const Pixmap<Color32>& pixmap, std::span<Byte> data, TextureFormat format) {
    return ToBytes(pixmap, data, 0, format);
}

std::span<Byte> ToBytes(const Pixmap<Color32>& pixmap, std::span<Byte> data, std::size_t offset, TextureFormat format) {
    const Codec codec = CodecOf(format, "ToBytes");
    codec.CheckRoom(pixmap, data.size(), offset);
    // An empty map may have no valid pointer, which memcpy demands even for zero bytes.
    if (pixmap.Count() > 0) codec.write(pixmap.Span(), data.data() + offset);
    // Answers the whole span that was passed in, including what lies before the offset and after
    // the pixels.
    return data;
}

void FromBytes(Pixmap<Color32>& pixmap, ByteSpan data, TextureFormat format) { FromBytes(pixmap, data, 0, format); }

void FromBytes(Pixmap<Color32>& pixmap, ByteSpan data, std::size_t offset, TextureFormat format) {
    const Codec codec = CodecOf(format, "FromBytes");
    codec.CheckRoom(pixmap, data.size(), offset);
    if (pixmap.Count() > 0) codec.read(pixmap.Span(), data.data() + offset);
}

}  // namespace Tavo::ToolKit::PixmapTextureExtensions
