#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/assets/asset_store.h"

struct zip;

namespace Tavo {

/// The files of a zip archive that is held in memory. Nothing is ever unpacked to disk.
class ZipStore : public IAssetStore {
public:
    /// An archive that claims to hold more is refused.
    static constexpr std::uint64_t MaxUnpackedBytes = std::uint64_t(1) << 30;

    /// Throws `FormatError` when the bytes are no zip archive.
    explicit ZipStore(Bytes file);

    bool Contains(std::string_view file) const override { return entries.contains(file); }
    /// Throws `FormatError` when the file does not match its checksum.
    Bytes Read(std::string_view file) const override;
    std::vector<std::string> List() const override;

    std::string Comment() const;

private:
    /// Where a file is in the archive, and its unpacked size.
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
    };

    Bytes bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::map<std::string, Entry, std::less<>> entries;
};

/// The checksum that zip and PNG use.
std::uint32_t Crc32(ByteSpan bytes);

}  // namespace Tavo
