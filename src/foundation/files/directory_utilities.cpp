#include "foundation/files/directory_utilities.h"

#include <vector>

namespace Tavo::ToolKit::DirectoryUtilities {
namespace {

namespace fs = std::filesystem;

/// A directory as it was listed: its subdirectories and its files, each in the order of the listing.
struct Listing {
    fs::path path;
    std::vector<Listing> folders;
    std::vector<fs::path> files;
};

/// Links are followed. One that leads back up makes the tree endless, and the system's error for too many links in
/// a path ends the listing.
Listing List(const fs::path& path) {
    Listing listing{path, {}, {}};
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_directory()) {
            listing.folders.push_back(List(entry.path()));
        } else {
            listing.files.push_back(entry.path());
        }
    }
    return listing;
}

/// The subdirectories first, then the files.
void Copy(const Listing& source, const fs::path& target) {
    for (const Listing& folder : source.folders) {
        const fs::path copy = target / folder.path.filename();
        fs::create_directories(copy);
        Copy(folder, copy);
    }
    for (const fs::path& file : source.files) fs::copy_file(file, target / file.filename());
}

}  // namespace

void EnsureDirectory(std::string_view path, bool ignoreAfterSlash) {
    const std::string_view stripped = path.substr(0, path.find_last_not_of("/\\") + 1);
    const fs::path directory = ignoreAfterSlash && stripped == path ? fs::path(path).parent_path() : fs::path(stripped);
    if (!directory.empty()) fs::create_directories(directory);
}

void ClearDirectory(const fs::path& path) {
    if (!fs::is_directory(path)) return;
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) fs::remove_all(entry);
}

void CopyDirectory(const fs::path& source, const fs::path& target) {
    if (!fs::is_directory(source)) return;

    // Listed before anything is made, so that a target inside the source is not copied into itself without end.
    const Listing listing = List(source);
    fs::create_directories(target);
    Copy(listing, target);
}

}  // namespace Tavo::ToolKit::DirectoryUtilities
