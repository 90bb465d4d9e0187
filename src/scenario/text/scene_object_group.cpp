/*
 * Selects the transforms below a group that pass its filter. `Matches` tests the filter fields,
 * `CanPass` flips its answer when `FilterInverse` is set, and `Walk` yields the passing transforms
 * one by one as the caller asks for them. The fields are read during the walk, so a change between
 * two steps affects the rest of it.
 */
#include "scenario/text/scene_object_group.h"

#include <regex>
#include <stdexcept>

#include "foundation/scene/scene_object_extensions.h"

namespace Tavo::ToolKit {
namespace {

/// Compiling a pattern takes stack in proportion to its length.
constexpr std::size_t MaxPatternLength = 1024;

// Searches anywhere in the subject: `Door` also matches `BigDoor`, while `^Door$` demands the
// whole text. The pattern is compiled for each object tested, and a malformed one throws
// `std::regex_error`.
bool MatchesPattern(const std::string& subject, const std::string& pattern) {
    if (pattern.size() > MaxPatternLength) throw std::length_error("A group's name pattern is too long");
    return std::regex_search(subject, std::regex(pattern));
}

Generator<Ref<Transform>> Walk(Ref<const SceneObjectGroup> group, Ref<Transform> from) {
    for (const Ref<Transform>& child : from->Children()) {
        if (group && child && group->CanPass(child->sceneObject())) co_yield child;
        // A child that fails the filter is still descended into, so passing descendants below it
        // are found.
        if (!group || !child || !group->FilterChildren) continue;
        for (const Ref<Transform>& descendant : Walk(group, child)) co_yield descendant;
    }
}

}  // namespace

void SceneObjectGroup::Describe(Type<SceneObjectGroup>& type) {
    type.Field("FilterName", &SceneObjectGroup::FilterName)
        .Field("FilterTag", &SceneObjectGroup::FilterTag)
        .Field("FilterLayers", &SceneObjectGroup::FilterLayers)
        .Field("FilterChildren", &SceneObjectGroup::FilterChildren)
        .Field("FilterInverse", &SceneObjectGroup::FilterInverse)
        .Field("FilterRegex", &SceneObjectGroup::FilterRegex)
        .Field("FilterPath", &SceneObjectGroup::FilterPath);
}

bool SceneObjectGroup::Matches(const SceneObject& object) const {
    if (!Layers::InMask(object.Layer(), FilterLayers)) return false;
    if (!FilterTag.empty() && object.Tag() != FilterTag) return false;
    if (FilterName.empty()) return true;

    const std::string subject = FilterPath ? SceneObjectExtensions::GetFullName(object) : object.Name();
    if (FilterRegex) return MatchesPattern(subject, FilterName);
    // The name `Lamp` must be equal, but in a path `Lamp` also matches the objects below a `Lamp`.
    return FilterPath ? subject.find(FilterName) != std::string::npos : subject == FilterName;
}

Generator<Ref<Transform>> SceneObjectGroup::FilteredChildren(Ref<Transform> from) const {
    return Walk(this, from ? from : Ref<Transform>(transform()));
}

void SceneObjectGroup::WalkFiltered(const std::function<void(Transform&)>& action, Ref<Transform> from) const {
    // The action runs in the middle of the walk, while the loops over `Children()` are still open.
    for (const Ref<Transform>& child : FilteredChildren(std::move(from))) action(*child);
}

}  // namespace Tavo::ToolKit
