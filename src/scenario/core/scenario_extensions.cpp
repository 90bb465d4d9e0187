/*
 * Finds the objects that scenario lines refer to by slot number in the scenario's object table.
 * FindObjectsOfCommand scans the stored lines, tracks which of them belong to the command and
 * resolves those through FindObjectOfLine.
 */
#include "scenario/core/scenario_extensions.h"

#include "engine/core/numbers.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit::ScenarioExtensions {

Ref<Object> FindObjectOfLine(const ScenarioPlayer& player, std::string_view line) {
    constexpr std::string_view Tag = "object=";
    const size_t tag = line.find(Tag);
    const size_t end = line.find(TextWithFields::MetaEnd, tag);
    // A search that starts at npos finds nothing, so a missing tag ends here as well as a missing
    // MetaEnd.
    if (end == std::string_view::npos || !player.SourceCode) return nullptr;

    const SerializableObjectArray& table = player.SourceCode->Objects;
    const int slot = ParseInt(line.substr(tag + Tag.size(), end - tag - Tag.size())).value_or(-1);
    return slot >= 0 && slot < table.Length() ? table.Item(slot, player.sceneObject()) : nullptr;
}

std::vector<Ref<Object>> FindObjectsOfCommand(const ScenarioPlayer& player, std::string_view command) {
    std::vector<Ref<Object>> objects;
    if (!player.SourceCode) return objects;

    // The space keeps `sound` from matching `soundfade`.
    const std::string commandWord = std::string(command) + ' ';
    const std::string objectLineStart = TextWithFields::MetaStart + std::string("&object");
    bool inCommand = false;
    for (const std::optional<std::string>& stored : player.SourceCode->Lines) {
        const std::string line = stored.value_or("");
        const bool isCommand = line.find(commandWord) != std::string::npos && line.find("object") != std::string::npos;
        // Object lines directly after the command belong to it; the first other line, even an
        // empty one, ends the run.
        inCommand = isCommand || (inCommand && Words::Trim(line).starts_with(objectLineStart));
        const Ref<Object> object = inCommand ? FindObjectOfLine(player, line) : nullptr;
        if (object && std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

}  // namespace Tavo::ToolKit::ScenarioExtensions
