#pragma once

#include <string>
#include <string_view>

/// Where things lie below content/.
namespace Tavo::Bake::Layout {

inline const std::string CharactersFolder = "Characters/";
inline const std::string CharacterList = CharactersFolder + "characters.json";
/// The older front end's main scene, without its characters.
inline const std::string LegacyMainTemplate = "Legacy/Main.template.json";

// In a character's folder.
inline const std::string CharacterPicture = "character.svg";
inline const std::string CharacterDescription = "character.json";

inline constexpr std::string_view ScenarioExtension = ".scenario";

/// Whether the character baker reads this file; the asset baker takes all others.
inline bool IsCharacterSource(const std::string& file) {
    return file.starts_with(CharactersFolder) &&
           (file == CharacterList || file.ends_with("/" + CharacterPicture) ||
            file.ends_with("/" + CharacterDescription) || file.ends_with(ScenarioExtension));
}

inline std::string WithoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }
inline std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace Tavo::Bake::Layout
