#pragma once

#include <filesystem>
#include <string_view>

/// Whole directories. Failures of the file system reach the caller as std::filesystem::filesystem_error.
namespace Tavo::ToolKit::DirectoryUtilities {

/// Creates the directory and its parents. With `ignoreAfterSlash` the path names a file, unless it ends in a slash.
void EnsureDirectory(std::string_view path, bool ignoreAfterSlash = false);

/// Deletes all that is in the directory, if there is one. Links are removed, never followed.
void ClearDirectory(const std::filesystem::path& path);

/// Copies a tree, if there is one: in each directory the subdirectories first, then the files. Links are followed,
/// and one that leads back up fails before anything is copied. It stops with an error at the first file that the
/// target already has.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace Tavo::ToolKit::DirectoryUtilities
