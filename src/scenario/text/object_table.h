#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// The objects that a scenario's lines refer to by slot number.
///
/// An entry is absent (no object), empty (the player's own object), `AssetMarkChar` with an index into `objects`, or a
/// path from the player: a number of steps up, "☺", and names joined by slashes.
struct SerializableObjectArray {
    static constexpr std::string_view AssetMarkChar = "♥";

    static void Describe(Type<SerializableObjectArray>& type);

    int Length() const { return static_cast<int>(patches.size()); }
    /// Throws for an index outside the table.
    Ref<Object> Item(int index, const Ref<SceneObject>& root) const;
    /// Stores the path to a scene object, and an absent entry for anything else. An index past the end does nothing.
    void SetItem(int index, const Ref<SceneObject>& root, const Ref<Object>& value);
    /// Appends an absent entry.
    void Insert() { patches.emplace_back(); }

    std::vector<std::optional<std::string>> patches;
    std::vector<Ref<Object>> objects;
};

/// The relative paths of the object table.
namespace ScenarioPaths::SceneObjectExtensions {

/// A path that leads nowhere falls back to an active object of that name or path, then to any object of that name.
Ref<SceneObject> RestorePath(const Ref<SceneObject>& root, std::optional<std::string_view> path);
std::optional<std::string> GeneratePath(const Ref<SceneObject>& value, const Ref<SceneObject>& root);
std::vector<std::string> SplitPath(std::string_view path);

}  // namespace ScenarioPaths::SceneObjectExtensions
}  // namespace Tavo::ToolKit
