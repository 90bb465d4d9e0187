#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tavo {

/// Standard Base64 on one line, filled up with "=".
std::string ToBase64(std::string_view bytes);
/// Skips white space; throws `std::invalid_argument` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// The 32 bytes of the HMAC-SHA256 of a message.
std::string HmacSha256(std::span<const std::uint8_t> key, std::string_view message);

}  // namespace Tavo
