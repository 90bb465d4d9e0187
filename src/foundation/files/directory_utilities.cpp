#include "foundation/files/directory_utilities.h"

#include <vector>

namespace Tavo::ToolKit::DirectoryUtilities {

namespace fs = std::filesystem;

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
    std::vector<fs::directory_entry> entries(
        fs::recursive_directory_iterator(source, fs::directory_options::follow_directory_symlink), {});
    fs::create_directories(target);
    for (const fs::directory_entry& entry : entries) {
        const fs::path copy = target / entry.path().lexically_relative(source);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::copy_file(entry, copy);
        }
    }
}

}  // namespace Tavo::ToolKit::DirectoryUtilities
