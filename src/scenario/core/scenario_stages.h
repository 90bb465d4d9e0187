#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "scenario/core/stage.h"

namespace Tavo::ToolKit {

using StageCreator = std::shared_ptr<Stage> (*)(Stage* parent, SharedEntry source);

/// What one command word stands for.
struct StageInfo {
    StageCreator Creator = nullptr;
    /// Called at every start of any player.
    void (*OnScenarioInit)() = nullptr;
    /// Called by every player when a scene has been loaded.
    void (*OnLevelWasLoaded)() = nullptr;
    std::string CmdName;
    bool Foldout = false;
};

/// The command words of the scenario language.
namespace ScenarioStages {

const OrderedMap<std::string, StageInfo>& StageInfoDictionary();
const std::vector<std::string>& FoldoutStages();
/// Whether the line begins with a word whose indented lines belong to it.
bool IsStageFoldout(std::string_view text);

/// Throws when the word is taken.
void Add(StageInfo info);

/// Adds the words of each class's `Attributes`, with its static `OnScenarioInit` and `OnLevelWasLoaded` if it has them.
template <class T, class... More>
void GatherStages() {
    StageInfo info{[](Stage* parent, SharedEntry source) -> std::shared_ptr<Stage> {
        return Stage::Create<T>(parent, std::move(source));
    }};
    if constexpr (requires { T::OnScenarioInit(); }) info.OnScenarioInit = &T::OnScenarioInit;
    if constexpr (requires { T::OnLevelWasLoaded(); }) info.OnLevelWasLoaded = &T::OnLevelWasLoaded;
    for (const StageAttribute& attribute : T::Attributes) {
        info.CmdName = attribute.CmdName;
        info.Foldout = attribute.Foldout;
        Add(info);
    }
    if constexpr (sizeof...(More) > 0) GatherStages<More...>();
}

/// Calls one of the hooks, once for each word that has it.
void RunHooks(void (*StageInfo::*hook)());

}  // namespace ScenarioStages
}  // namespace Tavo::ToolKit
