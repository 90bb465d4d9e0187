/*
 * Reads a published configuration from JSON, looks entries up in it, merges entries into it and
 * checks it for mistakes. Parsing drops entries with unsafe paths but does not run the checks;
 * `ErrorCheck` runs those in a fixed order and stops at the first mistake. The lookups and checks
 * read the list through `Entries`, which makes an absent list look like an empty one, while
 * `isEmpty` is true only for an absent one.
 */
#include "legacy_app/content_shell/bundle_versions.h"

#include <algorithm>
#include <functional>

#include "engine/core/format.h"
#include "engine/core/type.h"
#include "services/storage/storage_request.h"

namespace Tavo::ToolKit::Legacy {
namespace {

constexpr size_t HashLength = 32;
// The bound itself is still refused: 100,000,000 fails in `CheckCRC`, and 100,000,001 passes.
constexpr std::uint32_t LargestImplausibleCrc = 100'000'000;

bool IsLowerCaseOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsWordCharacter(char c) { return IsLowerCaseOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '_'; }

// Two dots in a row are refused wherever they stand, so even "a..b" counts as unsafe.
bool IsUnsafeInPath(std::string_view text) {
    return text.find("..") != std::string_view::npos || !Auth::IsSafePath(text);
}

/// The first entry whose key a later one has too; null when there is none.
template <class Key>
const BundleVersion* FirstRepeated(std::span<const BundleVersion> entries, Key key) {
    // Each entry is compared only with those behind it, so it never matches itself, and for the
    // last one the searched range is empty. The result is the earliest entry that has a copy, not
    // the first copy met: for the keys a, b, b, a it is the first a. The time grows with the
    // square of the list's length.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (std::ranges::find(entry + 1, entries.end(), std::invoke(key, *entry), key) != entries.end()) return &*entry;
    }
    return nullptr;
}

}  // namespace

void BundleVersions::Describe(Type<BundleVersions>& type) {
    type.Field("VersionOfFile", &BundleVersions::VersionOfFile).Field("VersionsInfo", &BundleVersions::VersionsInfo);
}

std::optional<BundleVersions> BundleVersions::Parse(std::string_view text) {
    const size_t start = text.find('{');
    if (start == std::string_view::npos) return std::nullopt;
    try {
        auto record = FromJson<BundleVersions>(Json::Parse(text.substr(start)));
        const auto isUnsafe = [](const BundleVersion& entry) {
            return IsUnsafeInPath(entry.name) || IsUnsafeInPath(entry.subpath);
        };
        // One bad entry costs only itself, not the whole configuration. If all of them go, the
        // list is still present, so `isEmpty` stays false.
        if (record.VersionsInfo) std::erase_if(*record.VersionsInfo, isUnsafe);
        return record;
    } catch (const FormatError&) {
        // Only a `FormatError` becomes "nothing"; any other exception reaches the caller.
        return std::nullopt;
    }
}

// The span points into `VersionsInfo`. It must not be kept across `AddOrUpdate`, which may move
// the vector's elements.
std::span<const BundleVersion> BundleVersions::Entries() const {
    if (!VersionsInfo) return {};
    return *VersionsInfo;
}

// Entries are matched by name alone, and only the first of that name is changed. An unknown name
// is appended whole, whatever the flags say, and an absent list is created first. With only
// `rewriteCrc` set, a known entry gets the new CRC and keeps its subpath and hash.
void BundleVersions::AddOrUpdate(const BundleVersion& version, bool rewriteSubpath, bool rewriteCrc, bool rewriteHash) {
    auto& entries = VersionsInfo ? *VersionsInfo : VersionsInfo.emplace();
    const auto entry = std::ranges::find(entries, version.name, &BundleVersion::name);
    if (entry == entries.end()) return entries.push_back(version);
    if (rewriteSubpath) entry->subpath = version.subpath;
    if (rewriteCrc) entry->crc = version.crc;
    if (rewriteHash) entry->hash = version.hash;
}

// The pointer leads into the list, so it lasts only until the list changes. A bundle without a
// name is never found, even if the list holds an equal entry.
const BundleVersion* BundleVersions::Find(const BundleVersion& version) const {
    const auto entries = Entries();
    const auto entry = std::ranges::find(entries, version);
    return version.name.empty() || entry == entries.end() ? nullptr : &*entry;
}

bool BundleVersions::Contain(const BundleInfo& info) const {
    // The lambda takes each entry as a `BundleInfo`, so that type's comparison decides, and
    // whatever only `BundleVersion` adds plays no part.
    return !info.name.empty() && std::ranges::any_of(Entries(), [&](const BundleInfo& entry) { return entry == info; });
}

std::string BundleVersions::ErrorCheck() const {
    // An empty list has to be caught here, because the single checks loop over the entries and
    // would find no mistake in it.
    if (Entries().empty()) return "Empty.";
    // The two checks for copied hashes and CRCs are not listed, since `CheckHash` and `CheckCRC`
    // end by calling them.
    for (const auto check :
         {&BundleVersions::CheckBundleNames, &BundleVersions::CheckBundleSubpath,
          &BundleVersions::CheckForNameAndPathCopys, &BundleVersions::CheckHash, &BundleVersions::CheckCRC}) {
        if (std::string mistake = (this->*check)(); !mistake.empty()) return mistake;
    }
    return {};
}

bool BundleVersions::CheckCharsInName(std::string_view name) {
    // `all_of` is true for an empty range, hence the separate test for an empty name.
    return !name.empty() && std::ranges::all_of(name, IsWordCharacter);
}

bool BundleVersions::CheckCharsInPath(std::string_view path) {
    return !path.empty() && std::ranges::all_of(path, [](char c) { return IsWordCharacter(c) || c == '/'; });
}

std::string BundleVersions::CheckBundleNames() const {
    for (const BundleVersion& entry : Entries()) {
        if (entry.name.empty()) return "Empty bundle name!";
        if (!CheckCharsInName(entry.name))
            return Format(R"("{0}" Name must contain only letters, numbers and '_')", entry.name);
    }
    return {};
}

std::string BundleVersions::CheckBundleSubpath() const {
    for (const BundleVersion& entry : Entries()) {
        const std::string& path = entry.subpath;
        if (path.empty()) return Format(R"(Empty bundle subpath! "{0}")", entry.name);
        if (!CheckCharsInPath(path))
            return Format(R"("{0}" Subpath must contain only letters, numbers and '_' '/' )", path);
        // `PathUtil::GetBundlePath` puts its own '/' on both sides of the subpath, so "/ui/" would
        // end up as "release//ui//name".
        if (path.starts_with('/') || path.ends_with('/'))
            return Format(R"("{0}" Subpath must not contain '/' at start or end.)", path);
    }
    return {};
}

std::string BundleVersions::CheckForNameAndPathCopys() const {
    const BundleVersion* repeated = FirstRepeated(Entries(), std::identity());
    return repeated ? Format("Bundle {0} has copy!", repeated->name) : "";
}

std::string BundleVersions::CheckHash() const {
    for (const BundleVersion& entry : Entries()) {
        const std::string& hash = entry.hash;
        if (hash.empty()) return "Empty hash field!";
        if (hash.size() != HashLength) return Format(R"(Hash "{0}" length must be 32 symbols!)", hash);
        if (!std::ranges::all_of(hash, IsLowerCaseOrDigit))
            return Format(R"(Hash "{0}" must contain only a-z and 0-9!)", hash);
    }
    // Copies are looked for only once every hash is well formed, so two empty hashes are reported
    // as empty and not as copies.
    return CheckForHashCopy();
}

std::string BundleVersions::CheckForHashCopy() const {
    const BundleVersion* repeated = FirstRepeated(Entries(), &BundleVersion::hash);
    return repeated ? Format("Hash '{0}' has copy!", repeated->hash) : "";
}

std::string BundleVersions::CheckCRC() const {
    for (const BundleVersion& entry : Entries()) {
        if (entry.crc == 0) return "Empty CRC field!";
        if (entry.crc <= LargestImplausibleCrc) return Format("CRC '{0}' is not correct!", entry.crc);
    }
    return CheckForCRCCopy();
}

std::string BundleVersions::CheckForCRCCopy() const {
    const BundleVersion* repeated = FirstRepeated(Entries(), &BundleVersion::crc);
    return repeated ? Format("CRC '{0}' has copy!", repeated->crc) : "";
}

}  // namespace Tavo::ToolKit::Legacy
