#pragma once

#include <string>
#include <string_view>

#include "scenario/core/scenario_player.h"
#include "scenario/text/words.h"

namespace Tavo::Testing {

/// A player on a new object under `parent`, not yet started. In `text`, "@name" at the end of a line is the line's
/// object, found below `parent`.
inline Ref<ToolKit::ScenarioPlayer> MakePlayer(std::string_view text, const Ref<SceneObject>& parent = nullptr) {
    using namespace ToolKit;
    const auto asset = New<TextWithFieldsScriptable>();
    asset->Lines.clear();
    for (std::string line : Words::SplitAt(text, '\n')) {
        if (const size_t at = line.find('@'); at != std::string::npos) {
            const std::string slot = std::to_string(asset->Objects.Length());
            asset->Objects.patches.emplace_back("1☺" + line.substr(at + 1));
            line = line.substr(0, at) + TextWithFields::MakeMeta(std::string(TextWithFields::TagObject) + slot);
        }
        asset->Lines.emplace_back(line);
    }
    const auto player =
        SceneObject::Create("Player", parent ? &parent->transform() : nullptr)->AddComponent<ScenarioPlayer>();
    player->SourceCode = asset;
    player->InitOnStart = false;
    return player;
}

}  // namespace Tavo::Testing
