#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace Tavo {
class Texture2D;
class TimelinePlayer;
}  // namespace Tavo

/// Small helpers that both front ends share. `IsCharacterPainted` is with the drawing's zones.
namespace Tavo::ToolKit::SomeUtils {

/// Sets "[t]", the switch of a play scenario, but only once that scenario has created it.
void SetScenarioVariable(const std::string& value);

/// Breadth first, beginning with `root` itself.
Ref<SceneObject> FindSceneObjectByName(SceneObject& root, std::string_view name);

using Tavo::Lerp;

/// Moves a pixel towards `to`, the more the nearer it is to `from`. Alpha stays.
void ChangeColor(Color32& pixel, Color32 from, Color32 to);
/// Changes every pixel, and puts them into the texture.
void ChangeTexture(std::span<Color32> pixels, Texture2D& texture, Color32 from, Color32 to);
Ref<Texture2D> MakeMeNewTexture(Texture2D& source, Color32 from, Color32 to);

template <class List>
void Shuffle(List& list) {
    Random::Source().Shuffle(list);
}

/// Keeps a timeline's target findable by its object's name.
namespace ExposedRefHelper {

void Save(const std::string& reference, const TimelinePlayer& graph, std::string& saveName);
/// Binds a target that leads nowhere to the object of that name below `owner`.
void Load(const std::string& reference, TimelinePlayer& graph, std::string_view saveName, SceneObject& owner);

}  // namespace ExposedRefHelper
}  // namespace Tavo::ToolKit::SomeUtils
