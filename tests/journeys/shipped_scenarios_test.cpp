#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "scenario/core/scenario_player.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

/// The dry run flags all that is no command, and so also remarks and lines that hold nothing but an object.
bool IsFlaggedByDesign(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    return line.empty() || line.starts_with("//") || line.starts_with('\3');
}

TEST(ShippedScenarios, PassTheDryRun) {
    Testing::TestHost host;
    int checked = 0;
    for (const std::string& path : Resources::Library().ResourcePaths("")) {
        if (!Resources::Load<TextWithFieldsScriptable>(path)) continue;
        const auto player =
            host.Spawn(R"({"active": false, "components": {"ScenarioPlayer": {"SourceCode": ")" + path + R"("}}})")
                ->GetComponent<ScenarioPlayer>();
        player->CheckErrors(true);
        for (const int index : player->ErrorsLines()) {
            const std::string line = player->TextWithFields.Lines().at(index).value_or("");
            EXPECT_TRUE(IsFlaggedByDesign(line)) << path << ": " << line;
        }
        ++checked;
    }
    EXPECT_GE(checked, 6) << "each character has one at least";
}

}  // namespace
}  // namespace Tavo::ToolKit
