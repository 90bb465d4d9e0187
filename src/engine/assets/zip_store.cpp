/*
 * Reads a zip archive from memory through libzip. The constructor opens the archive and indexes
 * its files by name; Read then unpacks one file at a time and checks its length and checksum. The
 * compressed bytes must live as long as the open archive, which reads from them.
 */
#include "engine/assets/zip_store.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace Tavo {
namespace {

// One entry for each value of a byte, so that Crc32 can take eight bits in one step. For 0x80,
// seven shifts leave 1 and the eighth gives the polynomial itself.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    constexpr std::uint32_t ReversedPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? ReversedPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

constexpr std::size_t FirstReadBytes = std::size_t(64) << 10;

zip* Open(ByteSpan bytes) {
    // The library takes no bytes at all for a new, empty archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (archive) return archive;
    // An opened archive owns its source; after a failure it is still ours to free.
    zip_source_free(source);
    throw FormatError("The data is no zip archive");
}

}  // namespace

// The archive reads from the member `bytes`, not from the parameter. `bytes` is declared first, so
// it is built before the archive and destroyed after it.
ZipStore::ZipStore(Bytes file) : bytes(std::move(file)), archive(Open(bytes), zip_discard) {
    // The limit is for all files together. After one of 600 MiB, 424 MiB are left, and a second of
    // 600 MiB is refused. Subtracting from the room avoids a sum that could overflow.
    std::uint64_t room = MaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(archive.get(), index, 0, &facts) != 0) throw FormatError("The archive's index is damaged");
        if (facts.size > room) throw FormatError("The archive is too large");
        room -= facts.size;
        const std::string name = facts.name;
        // Names that end in a slash are folders. Of two files with one name, the first is kept.
        if (!name.ends_with('/')) entries.emplace(name, Entry{facts.index, facts.size});
    }
}

Bytes ZipStore::Read(std::string_view file) const {
    const auto found = entries.find(file);
    if (found == entries.end()) throw FileError("The archive has no file " + std::string(file));
    const auto [index, size] = found->second;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive.get(), index, 0),
                                                                    zip_fclose);
    const auto damaged = [&] { return FormatError("The archive's file " + std::string(file) + " is damaged"); };
    if (!stream) throw damaged();
    // The room grows with what is read, not with what the index claims: a few damaged bytes can claim a gigabyte.
    Bytes content;
    while (content.size() < size) {
        const std::size_t start = content.size();
        // Full reads double the content after the first 64 KiB: a file of 200 KiB is read in steps
        // of 64, 64 and 72.
        content.resize(start + std::min<std::uint64_t>(size - start, std::max(start, FirstReadBytes)));
        const zip_int64_t read = zip_fread(stream.get(), content.data() + start, content.size() - start);
        // No bytes before the promised size means that the file is shorter than the index says.
        if (read <= 0) throw damaged();
        content.resize(start + static_cast<std::size_t>(read));
    }
    std::uint8_t beyond = 0;  // The checksum is compared only by the read that finds the end.
    // Anything but 0 is an error: 1 is a byte beyond the indexed size, and a negative result a
    // failed read or checksum. Empty files skip the loop but are checked here too.
    if (zip_fread(stream.get(), &beyond, 1) != 0) throw damaged();
    return content;
}

std::vector<std::string> ZipStore::List() const {
    std::vector<std::string> files;
    for (const auto& [name, entry] : entries) files.push_back(name);
    return files;
}

std::string ZipStore::Comment() const {
    const char* comment = zip_get_archive_comment(archive.get(), nullptr, 0);
    return comment ? comment : "";
}

std::uint32_t Crc32(ByteSpan bytes) {
    // Starts with all bits set and inverts the result, so that no bytes give 0.
    std::uint32_t crc = ~0u;
    for (const std::uint8_t byte : bytes) crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace Tavo
