#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"

namespace Tavo::ToolKit {

namespace EngineHelper {

/// With slashes in place of the platform's own separator.
std::string ToEngineStylePath(std::string_view path);

}  // namespace EngineHelper

/// Paths as texts, and packaged resources.
namespace FileUtils {

inline constexpr std::array<char, 2> DirSeparators{std::filesystem::path::preferred_separator, '/'};

/// Unset when there is none.
template <class T>
Ref<T> LoadResource(std::string_view resourcesPath) {
    return Resources::Load<T>(resourcesPath);
}

template <class T>
std::vector<Ref<T>> LoadResources(std::string_view resourcesPath) {
    return Resources::LoadAll<T>(resourcesPath);
}

/// The way from the directory `absolutePath` to `relativePath`; the latter itself when they share no beginning.
std::string GetRelativePath(std::string_view absolutePath, std::string_view relativePath);

/// "a\b\c.txt" gives "a/b/", "c" and ".txt".
void SplitPath(std::string_view path, std::string& directory, std::string& file, std::string& extension);
void SplitPath(std::string_view path, std::string& directory, std::string& file, bool addExt);

std::string StripExtension(std::string_view path);

/// The directory part with its closing separator, or nothing.
std::string StripFilename(std::string_view path, bool normalizeSeparator);

}  // namespace FileUtils
}  // namespace Tavo::ToolKit
