#pragma once

#include <optional>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/ref.h"
#include "interaction/helpers/draw_utilities_contract.h"

namespace Tavo::ToolKit {

/// Finds a character's folder of saved paintings, which the first four parts of its zones' source path name.
class DrawUtilities final : public Tracked, public IDrawUtilities {
public:
    static constexpr std::string_view DrawTexturesSavePath = "/SavedTextures/";

    /// Nothing for a character without zones, or whose source path has fewer than six parts.
    static std::optional<Path> DrawPath(const SceneObject& character);
    bool DrawingExist(const SceneObject& character) const override;
};

namespace SomeUtils {

/// Whether the folder exists into which the character's first active zone is saved. False without such a zone.
bool IsCharacterPainted(const SceneObject& character);

}  // namespace SomeUtils

}  // namespace Tavo::ToolKit
