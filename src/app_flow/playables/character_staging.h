#pragma once

#include <string_view>

#include "app_flow/common/toolkit.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Tavo::ToolKit {
class ILog;
class IStaticDataManager;
}  // namespace Tavo::ToolKit

// What the drawing screen and the play screen both do to put a character on stage.
namespace Tavo::Plimsy {

/// Throws when the id is not in the list of characters.
Ref<SceneObject> FindCharacterPreset(IStaticDataManager& staticData, std::string_view characterId);

/// A character without a `CharacterDrawScale` stays as it is, with a warning.
void ApplyDrawScale(const SceneObject& character, const ILog& logger);

/// Does nothing without a main camera.
void SetStageColor(Color color);

}  // namespace Tavo::Plimsy
