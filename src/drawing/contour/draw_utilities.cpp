/*
 * Maps a character to a folder of saved paintings by cutting up the source path of one of its
 * zones, and asks whether that folder exists. Both lookups pass the parts they keep to one helper,
 * which places them under the application's data folder.
 */
#include "drawing/contour/draw_utilities.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/core/strings.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::size_t CharacterParts = 4;
constexpr std::size_t ZoneParts = 6;

Path SavedFolder(std::span<const std::string_view> parts) {
    // The save path brings its own slashes at both ends, so the format adds none.
    return fmt::format("{}{}{}", Application::DataFolder().string(), DrawUtilities::DrawTexturesSavePath,
                       fmt::join(parts, "/"));
}

}  // namespace

std::optional<Path> DrawUtilities::DrawPath(const SceneObject& character) {
    const auto zone = character.GetComponentInChildren<ContourDrawable>(true);
    if (!zone) return std::nullopt;

    // The parts are views into this copy, which therefore has to outlive them.
    std::string source = zone->deriv_info.SrcPath;
    std::ranges::replace(source, '\\', '/');
    std::vector<std::string_view> parts = Strings::Split(source, '/');
    if (parts.front() == "Assets") parts.erase(parts.begin());
    // For example, Assets/A/B/C/D/E.png leaves five parts and is refused, while
    // Assets/A/B/C/D/E/F.png leaves six and gives A/B/C/D.
    if (parts.size() < ZoneParts) return std::nullopt;
    return SavedFolder(std::span(parts).first(CharacterParts));
}

bool DrawUtilities::DrawingExist(const SceneObject& character) const {
    const std::optional<Path> folder = DrawPath(character);
    return folder && Files::FolderExists(*folder);
}

bool SomeUtils::IsCharacterPainted(const SceneObject& character) {
    const auto zone = character.GetComponentInChildren<ContourDrawable>();
    if (!zone) return false;
    std::vector<std::string_view> parts = Strings::Split(zone->deriv_info.SrcPath, '/');
    // Drops the file name, which leaves the folder part of the path.
    parts.pop_back();
    return Files::FolderExists(SavedFolder(parts));
}

}  // namespace Tavo::ToolKit
