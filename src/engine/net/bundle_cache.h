#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace Tavo {

/// Tells the versions of a bundle apart.
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    /// Reads exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
    /// The sixteen bytes in hexadecimal, each word's lowest first.
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};

/// One version of one bundle in the cache.
struct CachedAssetBundle {
    std::string name;
    Hash128 hash;

    std::string ToString() const { return name + " " + hash.ToString(); }
};

/// Downloaded bundles in the data folder. A bundle goes by the last segment of its address, which may be given alone.
namespace BundleCache {

bool IsVersionCached(std::string_view urlOrName, const Hash128& hash);
/// Failures are logged and answer false.
bool ClearAllCachedVersions(std::string_view urlOrName);

/// Where that version is, or would be. The name enters the path only as a digest, so it cannot lead anywhere else.
Path FileOf(std::string_view urlOrName, const Hash128& hash);

}  // namespace BundleCache
}  // namespace Tavo
