#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "scenario/core/scenario_player.h"
#include "scenario/text/words.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

std::vector<std::string> ShippedScenarios() {
    const Path content = Path(PLIMSY_CHARACTER_LIST).parent_path().parent_path();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".scenario") continue;
        paths.push_back(entry.path().lexically_relative(content).replace_extension().generic_string());
    }
    return paths;
}

/// What may stand first on a line without being a command: its macros, its labels and the exit symbols.
std::set<std::string> OwnWordsOf(const ScenarioLines& lines) {
    std::set<std::string> own{"<", ">", "^"};
    for (const auto& line : lines) {
        const std::vector<std::string> words = Words::Split(line.value_or(""));
        if (words.size() > 1 && (words[0] == "macro" || words[0] == "goto")) own.insert(words[1]);
    }
    return own;
}

TEST(ShippedScenarios, TheDryRunFindsNoUnknownCommand) {
    Testing::TestHost host;
    const auto player = SceneObject::Create()->AddComponent<ScenarioPlayer>();
    const std::vector<std::string> paths = ShippedScenarios();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        player->SourceCode = Resources::Load<TextWithFieldsScriptable>(path);
        ASSERT_TRUE(player->SourceCode) << path;
        player->CheckErrors(true);

        const ScenarioLines& lines = player->SourceCode->Lines;
        const std::set<std::string> ownWords = OwnWordsOf(lines);
        for (const int index : player->ErrorsLines()) {
            const std::string first = Words::Split(lines.at(index).value()).at(0);
            const bool namesObject = TextWithFields::IsMeta(first) || first.starts_with('{');
            EXPECT_TRUE(namesObject || ownWords.contains(first) || StringExtensions::IsScenarioComment(first))
                << path << ", line " << index + 1 << ": " << first;
        }
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
