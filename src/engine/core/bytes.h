#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavo {

static_assert(std::endian::native == std::endian::little, "Stored numbers are little-endian and copied as they are");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Stored or downloaded data is not what it should be.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Reads numbers one after another, and throws `FormatError` rather than pass the end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest(bytes) {}

    size_t Remaining() const { return rest.size(); }

    ByteSpan ReadBytes(size_t count) {
        if (count > rest.size()) throw FormatError("The data ends too early");
        const ByteSpan taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) return Read<std::uint8_t>() != 0;
        T value;
        std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    /// Reads a 32-bit count, and checks that so many items of at least `itemSize` bytes can follow.
    size_t ReadCount(size_t itemSize) {
        const auto count = Read<std::int32_t>();
        if (count < 0 || static_cast<size_t>(count) > rest.size() / itemSize) {
            throw FormatError("A count of " + std::to_string(count) + " does not fit the data");
        }
        return static_cast<size_t>(count);
    }

private:
    ByteSpan rest;
};

/// Collects numbers one after another.
class ByteWriter {
public:
    void WriteBytes(ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    /// The type is named at the call, since it fixes the format.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
    }

    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

}  // namespace Tavo
