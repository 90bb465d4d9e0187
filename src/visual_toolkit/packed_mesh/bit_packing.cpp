/*
 * Converts between whole numbers and tightly packed bits. Both directions keep a small buffer that
 * is filled above its waiting bits and emptied from the low end: UnpackBits adds bytes until a
 * value is complete, and BitWriter sends a byte out as soon as eight bits are there.
 */
#include "visual_toolkit/packed_mesh/bit_packing.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Tavo::ToolKit::SvgComponentsAndCompressor {

std::vector<int> UnpackBits(ByteReader& bytes, int width, int count) {
    if (width > MaxPackedWidth) throw FormatError(fmt::format("Values of {} bits are too wide", width));
    // Rounded up to whole bytes: 3 values of 5 bits take (15 + 7) / 8 = 2.
    auto next = bytes.ReadBytes((static_cast<std::size_t>(count) * width + 7) / 8).begin();

    std::vector<int> values(count);
    const std::uint32_t mask = (1u << width) - 1;
    std::uint32_t buffer = 0;
    int buffered = 0;
    for (int& value : values) {
        // At most 23 bits wait when a byte is added, so it still fits into the buffer's 32.
        for (; buffered < width; buffered += 8) buffer |= std::uint32_t{*next++} << buffered;
        value = static_cast<int>(buffer & mask);
        buffer >>= width;
        buffered -= width;
    }
    return values;
}

int ReadCount16(ByteReader& bytes) {
    const int count = bytes.Read<std::int16_t>();
    if (count < 0) throw FormatError(fmt::format("A count of {} is negative", count));
    return count;
}

void BitWriter::Write(int data, int n) {
    if (n < 0 || n > 32) throw std::out_of_range("n");
    std::ostream& target = BaseStream();
    const std::uint64_t mask = (std::uint64_t{1} << n) - 1;
    // Up to 7 waiting bits and 32 new ones make 39, hence the 64-bit buffer.
    buf |= (static_cast<std::uint32_t>(data) & mask) << pendingBits;
    for (pendingBits += n; pendingBits >= 8; pendingBits -= 8) {
        target.put(static_cast<char>(buf));
        buf >>= 8;
    }
}

void BitWriter::Flush() {
    if (pendingBits > 0) Write(0, 8 - pendingBits);
    BaseStream().flush();
}

void BitWriter::Close() {
    if (stream) Flush();
    stream = nullptr;
}

std::ostream& BitWriter::BaseStream() const {
    if (!stream) throw std::logic_error("The bit writer is closed");
    return *stream;
}

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
