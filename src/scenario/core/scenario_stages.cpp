/*
 * Holds one table of command words for all players, filled through Add, and beside it the list of
 * those words that open an indented block. Lookups and hooks read the same table, so a word has to
 * be added before either can see it.
 */
#include "scenario/core/scenario_stages.h"

#include <algorithm>

#include "scenario/text/words.h"

namespace Tavo::ToolKit::ScenarioStages {
namespace {

OrderedMap<std::string, StageInfo> stagesByWord;
std::vector<std::string> foldoutWords;

}  // namespace

const OrderedMap<std::string, StageInfo>& StageInfoDictionary() { return stagesByWord; }

const std::vector<std::string>& FoldoutStages() { return foldoutWords; }

bool IsStageFoldout(std::string_view text) {
    return std::ranges::any_of(foldoutWords,
                               [&](const std::string& word) { return Words::BeginsWithWord(text, word); });
}

void Add(StageInfo info) {
    // The table comes first: the name is moved away below, and a word that is taken throws here
    // before the foldout list has changed.
    stagesByWord.Add(info.CmdName, info);
    if (info.Foldout) foldoutWords.push_back(std::move(info.CmdName));
}

void RunHooks(void (*StageInfo::*hook)()) {
    for (const auto& [word, info] : stagesByWord) {
        // The hook is a member that itself holds a function pointer, null for classes without that
        // function.
        if (info.*hook) (info.*hook)();
    }
}

}  // namespace Tavo::ToolKit::ScenarioStages
