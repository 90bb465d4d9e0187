/*
 * Converts between bytes and Base64 and computes keyed digests, with OpenSSL doing the work. The
 * functions share no state; each sizes its buffer for the largest result and then cuts it to the
 * true length.
 */
#include "engine/net/encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Tavo {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Fill = '=';

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four bytes give (4 + 2) / 3 * 4 + 1 = 9: eight characters and the zero, which the resize
    // cuts off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // With room for the closing zero.
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Unsigned(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Without any digit the search gives npos, and adding 1 wraps to 0. So "====" has a fill of 4
    // and is refused, while an empty text passes and gives no bytes.
    const size_t length = digits.find_last_not_of(Fill) + 1;
    const size_t fill = digits.size() - length;
    if (digits.size() % 4 != 0 || fill > 2 || digits.find_first_not_of(Alphabet) < length)
        throw std::invalid_argument("The text is not valid Base64");

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Unsigned(digits), int(digits.size()));
    // The library decodes fill as zero bytes: "QQ==" gives three, of which the last two are
    // dropped to leave "A".
    bytes.resize(bytes.size() - fill);
    return bytes;
}

std::string HmacSha256(std::span<const std::uint8_t> key, std::string_view message) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();  // A null key is refused.
    if (!HMAC(EVP_sha256(), keyBytes, int(key.size()), Unsigned(message), message.size(),
              reinterpret_cast<unsigned char*>(digest.data()), &length))
        throw std::runtime_error("HMAC-SHA256 is not available");
    digest.resize(length);
    return digest;
}

}  // namespace Tavo
