/*
 * Runs a block by holding one child stage at a time. Update lets RunLines start the line at
 * StageID and go on while lines finish at once; a line that has to wait stays the child until a
 * later frame. When the pass is over, EndPass rewinds and counts it off. A stop, an error or the
 * player's destruction instead travels down from the root through Abandon.
 */
#include "scenario/core/stage_nested.h"

#include "scenario/core/scenario_player.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

/// A macro that forks itself would otherwise never let the frame end.
constexpr size_t MaxThreads = 1024;

}  // namespace

std::shared_ptr<ScenarioThread> StageNested::CreateRoot(ScenarioPlayer& owner, SharedEntry source) {
    const auto root = Create<StageNested>(nullptr, std::move(source));
    // With no parent, Setup has left variables and player unset. The player must be in place
    // before FoundThread, as the thread's constructor builds its tag from the player's name.
    static_cast<VariableScope&>(*root) = Fresh();
    root->player = owner;
    return root->FoundThread("");
}

// Cutting the parent link makes this block a root. The thread owns the block, so the block refers
// back only weakly; otherwise each would keep the other alive.
std::shared_ptr<ScenarioThread> StageNested::FoundThread(std::string name) {
    auto founded = std::make_shared<ScenarioThread>(std::move(name), shared_from_this());
    parentStage.reset();
    thread = founded;
    return founded;
}

void StageNested::Fork(std::string name) {
    if (player->Threads.size() >= MaxThreads) throw std::length_error("The scenario starts threads without end");
    // The new thread goes to the end of the list, where the loop in EachFrame still reaches it in
    // the same frame.
    player->Threads.push_back(FoundThread(std::move(name)));
}

void StageNested::Init(const std::string& commandName, const Arguments& args) {
    isIf = commandName == "if";
    if (isIf) {
        // A false condition finishes the block before any line is read; a true one runs it once,
        // since loopCount stays 1.
        IsFinished = !Holds(args);
        return;
    }
    loopCount = IntArgAt(args, 0, 1);
    if (std::string name = FindArg(args, "thread"); !name.empty()) Fork(std::move(name));
}

bool StageNested::Holds(const Arguments& condition) {
    if (condition.size() == 1) return FloatArgAt(condition, 0) != 0;
    if (condition.size() != 3) return false;

    const std::string& comparison = condition[1];
    if (comparison == "==") return condition[0] == condition[2];
    if (comparison == "!=") return condition[0] != condition[2];
    const float a = FloatArgAt(condition, 0);
    const float b = FloatArgAt(condition, 2);
    if (comparison == "=") return a == b;
    if (comparison == "<>") return a != b;
    if (comparison == "<") return a < b;
    if (comparison == ">") return a > b;
    if (comparison == "<=") return a <= b;
    return comparison == ">=" && a >= b;
}

void StageNested::Update() {
    if (IsFinished) return;
    const std::shared_ptr<ScenarioThread> running = Thread();
    if (running->StopScenario) {
        // Only the root takes the flag down. A nested block leaves it up, so that RunLines in the
        // blocks around it ends too.
        if (!ParentStage()) running->StopScenario = false;
        return Abandon();
    }
    if (RunLines(*running)) EndPass(*running);
}

/// Answers whether the pass is over. Any line may destroy the player, which abandons this block under our feet.
bool StageNested::RunLines(ScenarioThread& running) {
    for (;; ++StageID) {
        // This local copy keeps the stage alive while it runs, even if Abandon clears the child
        // meanwhile.
        const std::shared_ptr<Stage> current = child ? child : ParseStage(Source, StageID);
        if (IsFinished || !current) return !IsFinished;
        child = current;
        if (!current->IsFinished) current->Update();
        // Returning here leaves StageID and the child as they are, so the next frame resumes the
        // same stage.
        if (IsFinished || !current->IsFinished) return false;
        child.reset();

        if (exitMode != ExitMode::None || running.StopScenario) {
            // Continue ends just this pass and keeps the count. Break or a stop sets it to zero,
            // so that EndPass finishes even an endless loop.
            if (std::exchange(exitMode, ExitMode::None) != ExitMode::Continue) loopCount = 0;
            return true;
        }
    }
}

// A count of 3 falls to 0 after the third pass, a count of 0 still gives one pass, and a negative
// one never reaches zero. A root that is looping in search of a label starts over without using up
// a pass.
void StageNested::EndPass(const ScenarioThread& running) {
    StageID = 0;
    const bool searchesOnFromTop = !ParentStage() && !running.GotoLabel.empty() && running.GotoLoop;
    if (searchesOnFromTop) return;
    if (loopCount > 0) --loopCount;
    IsFinished = loopCount == 0;
}

// The block is marked finished and its child detached first, so a RunLines still on the stack sees
// the end and a repeated call finds nothing to abandon. The guard keeps a failing child from
// interrupting the cleanup.
void StageNested::Abandon() {
    IsFinished = true;
    const std::shared_ptr<Stage> waiting = std::exchange(child, nullptr);
    if (waiting && !waiting->IsFinished) Guarded([&] { waiting->Abandon(); });
}

void StageNested::OnGUI() {
    if (const std::shared_ptr<Stage> current = IsFinished ? nullptr : child) current->OnGUI();
}

// An "if" is no loop, so a loop symbol inside it must reach the loop around it. The mode climbs
// through directly enclosing "if" blocks up to and including the first block of another kind; each
// acts on it when its child has finished.
void StageNested::PropagateExitMode() {
    const auto parent = isIf ? std::dynamic_pointer_cast<StageNested>(ParentStage()) : nullptr;
    if (!parent) return;
    parent->exitMode = exitMode;
    parent->PropagateExitMode();
}

void StageMacro::Init(const std::string&, const Arguments& args) {
    // Only the definition is kept; its lines do not run until a call.
    if (!args.empty()) Macros.Set(args.front(), Source);
    IsFinished = true;
}

TextVariables StageMacro::BuildSubstitutes(const ScenarioEntry& definition, const Arguments& args) {
    // The first two words are "macro" and its name. For "macro greet who=Bob", "who" becomes the
    // call's first argument, or "Bob" without one.
    constexpr int FirstParameter = 2;
    const std::vector<std::string> words = Words::Split(definition.ValueData);
    TextVariables variables;
    for (int i = FirstParameter; i < std::ssize(words); ++i) {
        const std::vector<std::string> nameAndDefault = Words::SplitAt(words[i], '=');
        // A nameless parameter is skipped but still uses up its argument, since positions are
        // counted by word.
        if (nameAndDefault.front().empty()) continue;
        variables.Add(nameAndDefault.front(), ArgAt(args, i - FirstParameter, ArgAt(nameAndDefault, 1)));
    }
    return variables;
}

// The whole trimmed text of each line under the call is the variable's name, and blank lines add
// none.
ObjectVariables StageMacro::BuildObjSubstitutes(const ScenarioEntry& call) {
    ObjectVariables variables{{"{}", call.ObjectData}};
    for (const ScenarioEntry& line : call.Subentries) {
        const std::string name(Words::Trim(line.ValueData));
        if (!name.empty()) variables.Add(name, line.ObjectData);
    }
    return variables;
}

}  // namespace Tavo::ToolKit
