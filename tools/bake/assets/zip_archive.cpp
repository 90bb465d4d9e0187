/*
 * Packs files into a zip archive in memory through libzip. ZipArchive opens an archive over a
 * growable memory source, adds the files, closes the archive to have it written, and reads the
 * source back. Any step that fails throws.
 */
#include "bake/assets/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Tavo::Bake {
namespace {

/// 2000-01-01, in the format's own notation.
constexpr zip_uint16_t FixedDate = (2000 - 1980) << 9 | 1 << 5 | 1;

/// Only the closing record. libzip writes nothing at all for an archive without files.
Bytes EmptyArchive() {
    // The signature of the end record, whose size without a comment is 22 bytes; the zeros say
    // that there are no entries.
    Bytes archive{'P', 'K', 5, 6};
    archive.resize(22);
    return archive;
}

void Require(bool success) {
    if (!success) throw std::runtime_error("the bundle could not be packed");
}

void AddFile(zip_t* archive, const std::string& name, const Bytes& bytes) {
    // libzip neither copies nor frees these bytes, so they must stay in place until zip_close.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds.
    if (index < 0) zip_source_free(source);
    Require(index >= 0);
    Require(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
    Require(zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0);
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t facts;
    Require(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0);
    Bytes bytes(facts.size);
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(source);
    return bytes;
}

}  // namespace

Bytes ZipArchive(const Products& files) {
    if (files.empty()) return EmptyArchive();

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr);
    // The archive releases one reference when it closes; this second one keeps the memory readable
    // afterwards.
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : files) AddFile(archive.get(), name, bytes);
    Require(zip_close(archive.get()) == 0);
    // A successful close has already freed the archive; after a failed one, the pointer still
    // discards it.
    std::ignore = archive.release();
    return ReadAll(memory.get());
}

}  // namespace Tavo::Bake
