#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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

/// The commands of a scenario file, one a line, without blank lines and comments.
std::vector<std::vector<std::string>> CommandsOf(const Path& file) {
    const std::string text = Files::ReadText(file);
    std::vector<std::vector<std::string>> commands;
    for (const std::string_view line : Strings::Split(text, '\n')) {
        std::vector<std::string> words = Words::Split(line);
        if (!words.empty() && !words[0].starts_with("//")) commands.push_back(std::move(words));
    }
    return commands;
}

// A drawing starts from blank zones under an object above them all, and `draw` skips every zone that still shows a
// painting. The zoom that a step waits for fixes the size of its painting, and only `enddraw` keeps the paintings.
TEST(ShippedScenarios, DrawingsStartBlankFocusOnEachStepAndKeepThePaintings) {
    const Path content = Path(PLIMSY_CHARACTER_LIST).parent_path().parent_path();
    int drawings = 0;
    for (const std::string& path : ShippedScenarios()) {
        if (!path.ends_with("/draw")) continue;
        ++drawings;
        const std::vector<std::vector<std::string>> commands = CommandsOf(content / (path + ".scenario"));
        ASSERT_GT(commands.size(), 2u) << path;
        EXPECT_EQ(Words::Join(commands.front(), " "), "loadtex reset=1 @Body") << path;
        EXPECT_EQ(Words::Join(commands.back(), " "), "end") << path;

        std::optional<size_t> lastDraw;
        std::optional<size_t> endDraw;
        for (size_t i = 1; i < commands.size(); ++i) {
            const std::string& command = commands[i][0];
            if (command == "enddraw" && !endDraw) endDraw = i;
            if (command != "draw") continue;
            lastDraw = i;
            const std::vector<std::string>& before = commands[i - 1];
            EXPECT_TRUE(before[0] == "focuson" && std::ranges::count(before, "async") == 0)
                << path << ": " << Words::Join(commands[i], " ");
        }
        EXPECT_TRUE(lastDraw && endDraw > lastDraw) << path;
    }
    EXPECT_GT(drawings, 0);
}

}  // namespace
}  // namespace Tavo::ToolKit
