/*
 * Takes paths apart and rebuilds them as text. A relative path comes from cutting both paths into
 * components and comparing them from the front. Splitting into directory, name and extension
 * relies on StripFilename for the directory, and StripExtension relies on that split, so a change
 * to StripFilename reaches them all.
 */
#include "foundation/files/file_utils.h"

#include <algorithm>

#include "foundation/text/string_extensions.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::string_view EitherSlash = "/\\";

// A separator at either end, or two in a row, gives an empty component. The result is never empty,
// as an empty path gives one empty component.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> components;
    while (true) {
        const std::size_t end = path.find_first_of(FileUtils::DirSeparators.data(), 0, FileUtils::DirSeparators.size());
        components.push_back(path.substr(0, end));
        if (end == path.npos) return components;
        path.remove_prefix(end + 1);
    }
}

// Without a slash the search gives npos, and adding one wraps it to 0, so the whole path is the
// name.
std::size_t FileNameStart(std::string_view path) { return path.find_last_of(EitherSlash) + 1; }

}  // namespace

std::string EngineHelper::ToEngineStylePath(std::string_view path) { return StringExtensions::EngineStylePath(path); }

std::string FileUtils::GetRelativePath(std::string_view absolutePath, std::string_view relativePath) {
    const std::vector<std::string_view> from = Components(absolutePath);
    const std::vector<std::string_view> to = Components(relativePath);
    const auto [up, down] = std::ranges::mismatch(from, to);
    // Not even the first component is shared, so no steps up can connect the two and the target is
    // returned unchanged.
    if (up == from.begin()) return std::string(relativePath);

    std::string path;
    // From components a, b, c to a, d, e only a is shared, so b and c give ../../ and the result
    // is ../../d/e. Empty components, such as one left by a trailing separator, are no step up.
    for (auto component = up; component != from.end(); ++component) {
        if (!component->empty()) path += "../";
    }
    for (auto component = down; component != to.end(); ++component) {
        if (component != down) path += '/';
        path += *component;
    }
    return path;
}

void FileUtils::SplitPath(std::string_view path, std::string& directory, std::string& file, std::string& extension) {
    // A copy, so that the path may be a view of one of the output strings: it is last read before
    // the first of them is assigned.
    const std::string name(path.substr(FileNameStart(path)));
    // The last dot decides: a.tar.gz splits into a.tar and .gz. Without a dot the minimum is the
    // name's length, which leaves the extension empty.
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    directory = StripFilename(path, true);
    file = name.substr(0, dot);
    extension = name.substr(dot);
}

void FileUtils::SplitPath(std::string_view path, std::string& directory, std::string& file, bool addExt) {
    std::string extension;
    SplitPath(path, directory, file, extension);
    if (addExt) file += extension;
}

std::string FileUtils::StripExtension(std::string_view path) {
    std::string directory;
    std::string file;
    SplitPath(path, directory, file, false);
    // The directory keeps its final slash, so plain joining is enough.
    return directory + file;
}

std::string FileUtils::StripFilename(std::string_view path, bool normalizeSeparator) {
    // A path of slashes alone gives an empty directory, whereas /a gives a single slash.
    const bool onlyRoot = path.find_first_not_of(EitherSlash) == path.npos;
    std::string directory(path.substr(0, onlyRoot ? 0 : FileNameStart(path)));
    if (normalizeSeparator) std::ranges::replace(directory, '\\', '/');
    return directory;
}

}  // namespace Tavo::ToolKit
