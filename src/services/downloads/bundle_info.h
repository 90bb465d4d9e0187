/*
 * Value types that say which bundle, and which version of it, is meant. Both compare by all their
 * fields and hash through their debug text, so they can serve as keys in unordered containers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/type.h"
#include "engine/net/bundle_cache.h"

namespace Tavo::ToolKit {

/// Which bundle is meant: its name, and the folder that it lies in.
struct BundleInfo {
    static void Describe(Type<BundleInfo>& type);

    BundleInfo() = default;
    BundleInfo(std::string name, std::string subpath) : name(std::move(name)), subpath(std::move(subpath)) {}

    std::string ToDebugStr(bool addFieldNames = true) const;
    bool operator==(const BundleInfo&) const = default;

    std::string name;
    std::string subpath;
};

/// One version of a bundle.
struct BundleVersion : BundleInfo {
    static void Describe(Type<BundleVersion>& type);

    BundleVersion() = default;
    BundleVersion(std::string name, std::string subpath, std::string hash, std::uint32_t crc)
        : BundleInfo(std::move(name), std::move(subpath)), hash(std::move(hash)), crc(crc) {}

    /// All zero unless `hash` is 32 hexadecimal digits.
    Hash128 GetHash128() const { return Hash128::Parse(hash).value_or(Hash128()); }
    // Hides the base's method rather than overriding it: a call through a `BundleInfo&` prints
    // only name and subpath.
    std::string ToDebugStr() const;
    bool operator==(const BundleVersion&) const = default;

    std::string hash;
    std::uint32_t crc = 0;
};

}  // namespace Tavo::ToolKit

template <>
struct std::hash<Tavo::ToolKit::BundleInfo> {
    // Equal values must give equal text, so `ToDebugStr` may depend only on fields that
    // `operator==` compares. Different values with the same text merely collide.
    size_t operator()(const Tavo::ToolKit::BundleInfo& info) const {
        return std::hash<std::string>()(info.ToDebugStr());
    }
};

template <>
struct std::hash<Tavo::ToolKit::BundleVersion> {
    size_t operator()(const Tavo::ToolKit::BundleVersion& version) const {
        return std::hash<std::string>()(version.ToDebugStr());
    }
};
