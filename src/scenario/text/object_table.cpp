/*
 * Turns references to scene objects into text relative to a root object, and back. `SetItem`
 * writes an entry through `GeneratePath`, and `Item` reads it through `RestorePath`, unless the
 * entry is marked as an index into the asset list. Both directions must agree on the step count,
 * the mark and the slashes, and both need the same root.
 */
#include "scenario/text/object_table.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/search.h"
#include "foundation/scene/scene_object_extensions.h"
#include "foundation/scene/scene_objects.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

namespace Paths = ScenarioPaths::SceneObjectExtensions;

constexpr std::string_view StepsMark = "☺";

// Null when the steps lead above the topmost parent; no steps give the transform itself.
Ref<Transform> Ancestor(Ref<Transform> transform, int steps) {
    for (; transform && steps > 0; --steps) transform = transform->Parent();
    return transform;
}

Ref<SceneObject> FindAnywhere(std::string_view path) {
    if (Ref<SceneObject> active = FindSceneObject(path)) return active;
    for (const Ref<SceneObject>& named : SceneObjects::ByName(std::string(path))) return named;
    return nullptr;
}

}  // namespace

void SerializableObjectArray::Describe(Type<SerializableObjectArray>& type) {
    type.Field("patches", &SerializableObjectArray::patches).Field("objects", &SerializableObjectArray::objects);
}

Ref<Object> SerializableObjectArray::Item(int index, const Ref<SceneObject>& root) const {
    const std::optional<std::string>& entry = patches.at(index);
    if (!entry || !entry->starts_with(AssetMarkChar)) return Paths::RestorePath(root, entry);
    // "♥2" gives `objects[2]`. A malformed number becomes -1 and, like an index past the end,
    // yields null.
    const int asset = ParseInt(entry->substr(AssetMarkChar.size())).value_or(-1);
    return asset >= 0 && asset < std::ssize(objects) ? objects[asset] : nullptr;
}

void SerializableObjectArray::SetItem(int index, const Ref<SceneObject>& root, const Ref<Object>& value) {
    // The cast gives null for anything but a scene object, which `GeneratePath` turns into an
    // absent entry.
    if (index < Length()) patches.at(index) = Paths::GeneratePath(value.As<SceneObject>(), root);
}

Ref<SceneObject> Paths::RestorePath(const Ref<SceneObject>& root, std::optional<std::string_view> entry) {
    if (!entry) return nullptr;
    std::string_view path = *entry;
    Ref<Transform> found = root ? &root->transform() : nullptr;
    // "2☺D/E" climbs two parents and then looks for D/E below that ancestor. Without a mark, the
    // whole text is searched for below the root.
    if (const size_t mark = path.find(StepsMark); mark != std::string_view::npos) {
        found = Ancestor(found, ParseInt(path.substr(0, mark)).value_or(0));
        path.remove_prefix(mark + StepsMark.size());
        path = path.substr(0, path.find(StepsMark));
    }
    if (found) found = found->Find(path);
    if (found) return found->sceneObject();
    // An empty path has no name to search the scene by.
    return path.empty() ? nullptr : FindAnywhere(path);
}

std::optional<std::string> Paths::GeneratePath(const Ref<SceneObject>& value, const Ref<SceneObject>& root) {
    if (!value || !root) return std::nullopt;
    const std::vector<std::string> to = SplitPath(ToolKit::SceneObjectExtensions::GetFullName(*value));
    const std::vector<std::string> from = SplitPath(ToolKit::SceneObjectExtensions::GetFullName(*root));
    if (to == from) return "";
    // Skips the shared ancestors. From A/B/C to A/D/E only A is shared, which gives "2☺D/E". With
    // no shared ancestor, A/B to C/D gives "2☺C/D": the two steps lead above A, and `RestorePath`
    // then searches the scene for C/D.
    const auto [down, up] = std::ranges::mismatch(to, from);
    return std::to_string(from.end() - up) + std::string(StepsMark) + Words::Join({down, to.end()}, "/");
}

std::vector<std::string> Paths::SplitPath(std::string_view path) { return Words::SplitAt(path, '/'); }

}  // namespace Tavo::ToolKit
