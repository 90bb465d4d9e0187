#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/core/bytes.h"

// Bit arrays are packed from the least significant bit on, and each starts on a byte boundary.
namespace Tavo::ToolKit::SvgComponentsAndCompressor {

/// The widest value that a packed array may hold.
inline constexpr int MaxPackedWidth = 24;

/// Reads an array of `count` values; a width of 0 takes no bytes and gives zeros. Throws FormatError when the width is
/// too large or the bytes are too few.
std::vector<int> UnpackBits(ByteReader& bytes, int width, int count);

/// Reads a 16-bit count. Throws FormatError for a negative one.
int ReadCount16(ByteReader& bytes);

/// Packs bits into a stream of bytes.
class BitWriter {
public:
    explicit BitWriter(std::ostream& target) : stream(&target) {}
    BitWriter(const BitWriter&) = delete;
    BitWriter& operator=(const BitWriter&) = delete;
    ~BitWriter() { Close(); }

    /// Appends the low `n` bits. Throws std::out_of_range unless `n` is from 0 to 32.
    void Write(int data, int n);
    void Write(bool bit) { Write(bit ? 1 : 0, 1); }

    /// Fills a begun byte with zeros.
    void Flush();
    /// Flushes, and lets go of the stream.
    void Close();

    /// Throws std::logic_error once the writer is closed.
    std::ostream& BaseStream() const;

private:
    std::ostream* stream;
    /// Between calls, fewer than eight bits wait here.
    std::uint64_t buf = 0;
    int pendingBits = 0;
};

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
