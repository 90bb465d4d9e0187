/*
 * Gives stages their links, their variables and the objects that they act on. Setup ties a new
 * stage to its parent. For a command's targets, GatherTargets resolves the object of each line
 * through the object variables and expands groups, and SelectFrom then finds the wanted type on
 * each result. AssignVariable carries out ":=" lines, writing either to the stage's own scope or
 * to the global one.
 */
#include "scenario/core/stage.h"

#include "engine/core/numbers.h"
#include "foundation/scene/transform_extensions.h"
#include "scenario/core/scenario_player.h"
#include "scenario/text/scene_object_group.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

/// Works from left to right; an operator stays in force until the next one. Without any arithmetic, the words come
/// back with their numbers in normal form.
std::string Evaluate(std::string_view expression) {
    constexpr std::string_view Operators = "+-*/";
    std::vector<std::string> tokens = Words::SplitAt(Words::Trim(expression), ' ');
    std::string_view operation;
    double result = 0;
    bool computed = false;
    // There is no precedence: "2 + 3 * 4" takes the result through 2 and 5 to 20. Operators must
    // stand apart, since the text is split at spaces.
    for (std::string& token : tokens) {
        if (Operators.find(token) != std::string_view::npos) {
            operation = token;
        } else if (const std::optional<double> number = ArgumentReaders::TryParseNumber(token)) {
            // Only a number that follows an operator counts as arithmetic. Text such as "5 apples"
            // leaves this false, and its words are joined again instead of being reduced to 5.
            computed |= operation.size() == 1;
            switch (operation.size() == 1 ? operation.front() : '=') {
                case '+': result += *number; break;
                case '-': result -= *number; break;
                case '*': result *= *number; break;
                case '/': result /= *number; break;
                default: result = *number;
            }
        }
    }
    return computed ? ToText(result) : Words::Join(tokens, " ");
}

/// The object itself for an empty path, else the first descendant whose path holds those names.
Ref<Object> Descend(const Ref<Object>& object, std::string_view path) {
    const Ref<SceneObject> start = object.As<SceneObject>();
    if (!start || path.empty()) return object;
    // Slashes at both ends make the names match whole: "arm/hand" becomes "/arm/hand/", which
    // "/forearm/hand/" does not contain.
    const std::string part = (path.starts_with('/') ? "" : "/") + std::string(path) + (path.ends_with('/') ? "" : "/");
    const Ref<Transform> found = TransformExtensions::FindPartial(start->transform(), part);
    return found ? &found->sceneObject() : nullptr;
}

}  // namespace

// Without a parent, the player, thread and variables stay unset, and the caller has to supply them
// as StageNested::CreateRoot does.
Stage& Stage::Setup(Stage* parent, SharedEntry source) {
    if (parent) {
        static_cast<VariableScope&>(*this) = *parent;  // NOLINT(*-slicing): only the variables are inherited.
        parentStage = parent->weak_from_this();
        player = parent->player;
        thread = parent->thread;
        // Keeps the parent's line at the command it started last, which
        // ScenarioPlayer::GetThreadLine reports.
        if (source) parent->Line = source->Line;
    }
    if (source) Line = source->Line;
    // Has to precede the move below, which empties the pointer.
    IsFinished = !source;
    Source = std::move(source);
    return *this;
}

// The player's own objects win over the stage's scope, and that over the globals. Within a map its
// own order decides, not the position in the text, and a key matches anywhere in the line. A
// matching key with an unset object still wins over the entry's object.
Ref<Object> Stage::SubstituteObj(const ScenarioEntry& entry) const {
    const ObjectVariables* maps[] = {player ? &player->LocalObjectValues : nullptr, ObjSubstitutes.get(),
                                     &ScenarioPlayer::GlobalObjVars()};
    for (const ObjectVariables* map : maps) {
        if (!map) continue;
        for (const auto& [key, object] : *map) {
            if (entry.ValueData.find(key) != std::string::npos) return object;
        }
    }
    return entry.ObjectData;
}

Ref<Transform> Stage::TransformOf(const Ref<Object>& object) {
    if (const auto sceneObject = object.As<SceneObject>()) return sceneObject->transform();
    if (const auto component = object.As<Component>()) return component->transform();
    return nullptr;
}

// Tries the target, then its transform, then the rest of its scene object. An asset has no
// transform, so one of the wrong type gives an unset reference, which Convert leaves out.
Ref<Object> Stage::SelectFrom(const Ref<Object>& target, ObjectFilter wanted) {
    if (!target || wanted(*target)) return target;
    const Ref<Transform> transform = TransformOf(target);
    if (!transform || wanted(*transform)) return transform;
    return transform->sceneObject().Select(wanted);
}

// A group's children replace the object itself, so an empty group gives nothing. A child that has
// a group of its own is not expanded further. Without a group the object comes back even when
// unset.
std::vector<Ref<Object>> Stage::ExpandGroup(const Ref<Object>& object, bool useGroup) {
    const Ref<Transform> transform = useGroup ? TransformOf(object) : nullptr;
    const Ref<SceneObjectGroup> group = transform ? transform->GetComponent<SceneObjectGroup>() : nullptr;
    if (!group) return {object};
    std::vector<Ref<Object>> members;
    for (const Ref<Transform>& member : group->FilteredChildren()) members.emplace_back(member);
    return members;
}

// The line's own objects come first, then those of the lines directly under it in their order;
// deeper lines are not visited and duplicates stay.
std::vector<Ref<Object>> Stage::GatherTargets(bool includeThis, bool includeNested, bool useGroup) const {
    std::vector<Ref<Object>> targets;
    const auto gather = [&](const ScenarioEntry& entry) {
        std::ranges::move(ExpandGroup(SubstituteObj(entry), useGroup), std::back_inserter(targets));
    };
    if (Source && includeThis) gather(*Source);
    if (Source && includeNested) std::ranges::for_each(Source->Subentries, gather);
    return targets;
}

// "[x]$ := 2 + 3" sets "[x]" to "5" in this stage's scope; without the "$" it goes to the globals.
// Text without ":=" is ignored.
void Stage::AssignVariable(std::string_view text, const Ref<Object>& object) {
    const size_t sign = text.find(":=");
    if (sign == std::string_view::npos) return;
    std::string_view name = Words::Trim(text.substr(0, sign));
    const std::string_view rest = text.substr(sign + 2);

    const bool isLocal = name.ends_with('$');
    if (isLocal) name = Words::Trim(name.substr(0, name.size() - 1));
    VariableScope& scope = isLocal ? *this : ScenarioPlayer::Globals();

    if (name.starts_with('{') && name.ends_with('}')) {
        // The right side is a path below the line's object: "{h} := arm/hand" stores that
        // descendant, and an empty right side stores the object itself.
        scope.SetObjVar(name, Descend(object, Words::Trim(rest)));
    } else {
        // A second "=" turns evaluation off: "[x] :== 2 + 3" stores " 2 + 3" with its leading
        // space, where ":=" would store "5".
        scope.SetVar(name, rest.starts_with('=') ? std::string(rest.substr(1)) : Evaluate(rest));
    }
}

}  // namespace Tavo::ToolKit
