#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/downloads/bundle_info.h"

namespace Tavo::ToolKit::Legacy {

/// A published configuration: which version of each bundle belongs to the app.
struct BundleVersions {
    static void Describe(Type<BundleVersions>& type);

    /// Reads a configuration from its first "{" on; nothing when that fails. Entries whose name or folder could lead
    /// out of the app's folder in the storage are left out.
    static std::optional<BundleVersions> Parse(std::string_view text);

    bool isEmpty() const { return !VersionsInfo; }
    /// The flags say what an entry of the same name takes over.
    void AddOrUpdate(const BundleVersion& version, bool rewriteSubpath, bool rewriteCrc, bool rewriteHash);
    /// Null when no entry is equal in all its fields.
    const BundleVersion* Find(const BundleVersion& version) const;
    bool Contain(const BundleVersion& version) const { return Find(version) != nullptr; }
    /// In any version.
    bool Contain(const BundleInfo& info) const;

    // For whoever publishes a configuration. Each answers with the first mistake, or else the empty text.
    std::string ErrorCheck() const;
    std::string CheckBundleNames() const;
    std::string CheckBundleSubpath() const;
    std::string CheckForNameAndPathCopys() const;
    std::string CheckHash() const;
    std::string CheckForHashCopy() const;
    std::string CheckCRC() const;
    std::string CheckForCRCCopy() const;
    static bool CheckCharsInName(std::string_view name);
    static bool CheckCharsInPath(std::string_view path);

    int VersionOfFile = 0;
    std::optional<std::vector<BundleVersion>> VersionsInfo;

private:
    std::span<const BundleVersion> Entries() const;
};

}  // namespace Tavo::ToolKit::Legacy
