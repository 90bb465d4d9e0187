#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "scenario/core/scenario_player.h"

/// Finds objects in a player's text without running it.
namespace Tavo::ToolKit::ScenarioExtensions {

/// The object of the line's first object field.
Ref<Object> FindObjectOfLine(const ScenarioPlayer& player, std::string_view line);
/// The objects of the lines with that command, and of the object-only lines that follow them; each once.
std::vector<Ref<Object>> FindObjectsOfCommand(const ScenarioPlayer& player, std::string_view command);

template <class T>
Ref<T> GetObjectFromLine(const ScenarioPlayer& player, std::string_view line) {
    return FindObjectOfLine(player, line).As<T>();
}

template <class T>
std::vector<Ref<T>> GetAllObjectsForCommand(const ScenarioPlayer& player, std::string_view command) {
    std::vector<Ref<T>> objects;
    for (const Ref<Object>& object : FindObjectsOfCommand(player, command)) {
        if (Ref<T> typed = object.As<T>()) objects.push_back(std::move(typed));
    }
    return objects;
}

}  // namespace Tavo::ToolKit::ScenarioExtensions
