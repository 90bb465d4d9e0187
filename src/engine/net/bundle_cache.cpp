/*
 * Turns a bundle's address or bare name and its version hash into a file path, and checks or
 * deletes what lies there. All versions of a bundle share one folder, named by the digest of the
 * last segment, so removing that folder clears them together.
 */
#include "engine/net/bundle_cache.h"

#include <fmt/ranges.h>

#include <bit>
#include <charconv>

#include "engine/core/application.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"

namespace Tavo {
namespace {

using HashBytes = std::array<std::uint8_t, sizeof(Hash128::words)>;

std::string ToHex(ByteSpan bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Path FolderOf(std::string_view urlOrName) {
    return Application::DataFolder() / "BundleCache" / ToHex(AsBytes(HmacSha256({}, Url::LastSegment(urlOrName))));
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    HashBytes bytes{};
    if (text.size() != 2 * bytes.size()) return std::nullopt;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // The end pointer must lie past both digits: "7g" stops after the "7" and is refused,
        // though a number was read.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return Hash128{std::bit_cast<decltype(words)>(bytes)};
}

std::string Hash128::ToString() const { return ToHex(std::bit_cast<HashBytes>(words)); }

bool BundleCache::IsVersionCached(std::string_view urlOrName, const Hash128& hash) {
    return Files::Exists(FileOf(urlOrName, hash));
}

bool BundleCache::ClearAllCachedVersions(std::string_view urlOrName) {
    return Guarded([&] { Files::Remove(FolderOf(urlOrName)); });
}

Path BundleCache::FileOf(std::string_view urlOrName, const Hash128& hash) {
    return FolderOf(urlOrName) / hash.ToString();
}

}  // namespace Tavo
