/*
 * Serves the files below a root folder under relative names with slashes. Contains answers false
 * for a name that leads outside, while Read throws.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>

namespace Tavo {
namespace {

bool StaysInside(const Path& relative) {
    // Joining an absolute path to the root would replace the root, so it is refused. Only a whole
    // ".." component counts: "a..b" passes.
    return relative.is_relative() && std::ranges::find(relative, Path("..")) == relative.end();
}

}  // namespace

bool FolderStore::Contains(std::string_view file) const { return StaysInside(file) && Files::Exists(root / file); }

Bytes FolderStore::Read(std::string_view file) const {
    if (!StaysInside(file)) throw FileError(std::string(file) + " lies outside the content");
    return Files::ReadBytes(root / file);
}

std::vector<std::string> FolderStore::List() const {
    std::vector<std::string> files;
    if (!Files::FolderExists(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // The directory iterator promises no order.
    std::ranges::sort(files);
    return files;
}

}  // namespace Tavo
