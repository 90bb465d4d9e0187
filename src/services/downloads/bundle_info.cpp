/*
 * Lists the fields of both bundle structs for their type descriptions and renders them as text.
 * The `std::hash` specialisations use that text, so changing a format also changes the hashes.
 */
#include "services/downloads/bundle_info.h"

#include "engine/core/format.h"

namespace Tavo::ToolKit {

void BundleInfo::Describe(Type<BundleInfo>& type) {
    type.Field("name", &BundleInfo::name).Field("subpath", &BundleInfo::subpath);
}

std::string BundleInfo::ToDebugStr(bool addFieldNames) const {
    return Format(addFieldNames ? R"(Name: "{0}" Subpath: "{1}")" : "{0} {1}", name, subpath);
}

void BundleVersion::Describe(Type<BundleVersion>& type) {
    type.Base<BundleInfo>().Field("hash", &BundleVersion::hash).Field("crc", &BundleVersion::crc);
}

std::string BundleVersion::ToDebugStr() const { return Format(R"("{0}" "{1}" "{2}" "{3}")", name, subpath, hash, crc); }

}  // namespace Tavo::ToolKit
