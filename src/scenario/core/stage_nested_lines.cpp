// How a block reads a line: variables, comments, labels, assignments, exit symbols, commands and macros.

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/core/stage_nested.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::string_view AssignmentSign = ":=";
/// Stops a macro that calls itself.
constexpr int MaxMacroCalls = 200;
/// Blocks of every kind that may be open at once. Far above what indentation alone can reach, but it stops a macro
/// that calls itself from deep inside blocks of its own long before the stack ends.
constexpr int MaxBlockDepth = 4096;

// The sign counts wherever it stands in the line, so a command with ":=" inside one of its
// arguments is taken for an assignment too.
bool IsAssignment(std::string_view text) { return text.find(AssignmentSign) != std::string_view::npos; }

/// What a line leaves behind when there is nothing to wait for.
std::shared_ptr<Stage> PlainStage(const ScenarioEntry& entry) {
    auto stage = std::make_shared<Stage>();
    stage->Line = entry.Line;
    return stage;
}

}  // namespace

// Null means only that the index lies outside the entry's lines. A line that is ignored, skipped,
// assigned or unknown still yields a plain stage, so the caller can tell it from the end of the
// block.
std::shared_ptr<Stage> StageNested::ParseStage(const SharedEntry& parentEntry, int index) {
    if (index < 0 || index >= parentEntry->SubentriesCount()) return nullptr;
    const SharedEntry entry = SubentryOf(parentEntry, index);
    const std::optional<ReadLine> line = Read(*entry);
    if (!line) return PlainStage(*entry);

    if (player->PrintTrace && Application::IsDevelopment()) EngineLog::Info(AddTime(line->message));
    if (IsAssignment(line->text)) {
        AssignVariable(line->text, *entry);
    } else if (std::shared_ptr<Stage> stage = StartCommand(SplitCommand(line->text), entry)) {
        return stage;
    } else {
        // The message goes into the warning rather than the text, because the text may already
        // have lost its label.
        WarnIfUnknown(*entry, line->message);
    }
    return PlainStage(*entry);
}

// Empty when the line must not run: it holds the ignore symbol, or a search for a label passes
// over it.
std::optional<StageNested::ReadLine> StageNested::Read(ScenarioEntry& entry) {
    const std::string_view written = Words::Trim(entry.ValueData);
    // Looked for before variables are put in, so a value that contains the symbol cannot silence a
    // line.
    if (written.find(IgnoreEntrySymbol) != std::string_view::npos) return std::nullopt;

    // The name of a variable that is being assigned stays as it is written.
    const size_t kept = IsAssignment(written) ? written.find(AssignmentSign) + AssignmentSign.size() : 0;
    // With "[x]" set to 5, "[t] := [x]" has its sign at 4, so the first 6 characters are kept and
    // the result is "[t] := 5". Without this, a "[t]" that already has a value would be replaced
    // by that value, and the assignment would lose its target.
    ReadLine line{.message = Substitute(written.substr(kept), entry).insert(0, written.substr(0, kept))};
    // A line of nothing but remarks is as quiet as an empty one.
    if (player->UseBracketComments) {
        Words::BlankGroups(line.message, '(', ')');
        line.message = std::string(Words::Trim(line.message));
    }
    // The text is a copy, so cutting a label off it below leaves the message whole for the trace
    // and for warnings.
    line.text = line.message;
    return PassesJumpSearch(line.text) ? std::optional(std::move(line)) : std::nullopt;
}

// The block's own variables come first, then the global ones, then the player's. For a key that
// several maps hold, the first wins, since nothing is left for the others to find. A value put in
// early is itself searched for later keys: with "[a]" as "[b]" in the block and "[b]" as 7 among
// the globals, "[a]" ends as 7.
std::string StageNested::Substitute(std::string_view written, ScenarioEntry& entry) const {
    std::string text(written);
    for (const TextVariables* map : {Substitutes.get(), &ScenarioPlayer::GlobalVars(), &player->LocalValues}) {
        for (const auto& [key, value] : *map) Words::ReplaceAll(text, key, value);
    }
    for (const ObjectVariables* map :
         {ObjSubstitutes.get(), &ScenarioPlayer::GlobalObjVars(), &player->LocalObjectValues}) {
        for (const auto& [key, object] : *map) {
            // An object cannot stand in text, so its key becomes a space and the object travels on
            // the entry. When a line names several, the last one found is kept.
            if (Words::ReplaceAll(text, key, " ")) entry.ObjectData = object;
        }
    }
    // Must follow the loop above, which needs the braces to find its keys. What is left in braces
    // here matched no object.
    Words::BlankGroups(text, '{', '}');
    return text;
}

// While the thread looks for a label, a line passes only if it begins with that label or with the
// word "nested". The latter passes uncut and leaves the label set, so the search goes on in
// whatever is read next.
bool StageNested::PassesJumpSearch(std::string& text) {
    std::string& label = Thread()->GotoLabel;
    if (label.empty()) return true;
    if (!Words::BeginsWithWord(text, label)) return Words::BeginsWithWord(text, "nested");

    // For the label "again", the line "again wait 2" loses 6 characters and runs as "wait 2". A
    // bare "again" ends the search but leaves nothing to run. Both this test and the cut need the
    // label's length, so the label is cleared last.
    const bool goesOn = text.size() > label.size();
    text.erase(0, label.size() + 1);
    label.clear();
    return goesOn;
}

// Besides splitting, this may change the exit mode of the block and stop the thread, through
// DetectExitMode. An empty text gives an empty word and no arguments.
StageNested::Command StageNested::SplitCommand(std::string_view text) {
    Command command{.args = Words::Split(text)};
    if (command.args.empty()) return command;
    command.word = std::move(command.args.front());
    command.args.erase(command.args.begin());
    DetectExitMode(command);
    return command;
}

// An exit symbol counts only as the last word of a line, which is the command itself when there
// are no arguments. It is then taken off, so the command never sees it.
void StageNested::DetectExitMode(Command& command) {
    const std::shared_ptr<ScenarioThread> running = Thread();
    const std::string& last = command.args.empty() ? command.word : command.args.back();
    if (last == ContinueSymbol || last == BreakSymbol) {
        exitMode = last == ContinueSymbol ? ExitMode::Continue : ExitMode::Break;
        PropagateExitMode();
    } else if (last == ReturnSymbol) {
        running->StopScenario = true;
    }
    // This tests the state and not the word just read, so a caller that runs nothing has to reset
    // both flags, as ParseStageErrors does.
    if (exitMode == ExitMode::None && !running->StopScenario) return;
    command.args.empty() ? command.word.clear() : command.args.pop_back();
}

/// Null when the word is neither a command nor a macro.
std::shared_ptr<Stage> StageNested::StartCommand(const Command& command, const SharedEntry& entry) {
    // Commands are looked up before macros, so a macro that shares a command's name is never
    // called.
    if (const StageInfo* info = ScenarioStages::StageInfoDictionary().Find(command.word)) {
        std::shared_ptr<Stage> stage = info->Creator(this, entry);
        stage->Init(command.word, command.args);
        // Compared after Init, so a thread that the stage takes on there counts. The block does
        // not wait for a stage on another thread and gets a plain one instead.
        const bool forked = stage->Thread() != Thread();
        return forked ? PlainStage(*entry) : stage;
    }
    const SharedEntry* definition = StageMacro::Macros.Find(command.word);
    return definition ? CallMacro(*definition, command.args, *entry) : nullptr;
}

std::shared_ptr<Stage> StageNested::CallMacro(const SharedEntry& definition, const Arguments& args,
                                              const ScenarioEntry& call) {
    if (IsTooDeepForAMacro()) {
        throw std::length_error(Format("Line: {0}, macros call each other without end", call.Line));
    }
    // The body is a child of this block with new maps of its own, so the arguments of one call do
    // not overwrite the caller's variables.
    const auto body = Create<StageNested>(this, definition);
    body->isMacroCall = true;
    body->Substitutes = std::make_shared<TextVariables>(StageMacro::BuildSubstitutes(*definition, args));
    body->ObjSubstitutes = std::make_shared<ObjectVariables>(StageMacro::BuildObjSubstitutes(call));
    return body;
}

// Counts the macro bodies from this block upwards, itself included, and all stages above it.
// Inside the 200th nested body the count reaches the limit, so the 201st call is refused.
bool StageNested::IsTooDeepForAMacro() const {
    int calls = isMacroCall ? 1 : 0;
    int depth = 0;
    for (std::shared_ptr<Stage> above = ParentStage(); above; above = above->ParentStage()) {
        const auto* block = dynamic_cast<const StageNested*>(above.get());
        calls += block && block->isMacroCall ? 1 : 0;
        ++depth;
    }
    return calls >= MaxMacroCalls || depth >= MaxBlockDepth;
}

void StageNested::WarnIfUnknown(const ScenarioEntry& entry, const std::string& message) {
    if (message.empty() || StringExtensions::IsScenarioComment(message)) return;
    EngineLog::Warning("Line: " + TextOf(entry.Line) + ", Command not found: " + AddTime(message));
}

std::string StageNested::AddTime(std::string_view message) {
    const DateTime now = WallClock::LocalNow();
    // Taking off the whole days leaves the time since midnight, which is then split into its
    // parts.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return Format("{0}:{1}:{2}.{3}: {4}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                  std::chrono::floor<std::chrono::milliseconds>(time.subseconds()).count(), message);
}

// The dry run

std::vector<int> StageNested::CheckErrors(bool debugErrors) {
    tempErrorLines.clear();
    DoCheckErrors(*Source, debugErrors);
    return tempErrorLines;
}

// A line's number is added before those of the lines inside it, so the list follows the order of
// the source. Lines inside a faulty one are checked as well, and a faulty line without a number is
// not listed.
void StageNested::DoCheckErrors(ScenarioEntry& entry, bool debugErrors) {
    for (ScenarioEntry& line : entry.Subentries) {
        if (ParseStageErrors(line, debugErrors) && line.Line) tempErrorLines.push_back(*line.Line);
        DoCheckErrors(line, debugErrors);
    }
}

// Uses the same Read and SplitCommand as a real run, so names that come from variables are checked
// with their present values.
bool StageNested::ParseStageErrors(ScenarioEntry& entry, bool debugErrors) {
    const std::optional<ReadLine> line = Read(entry);
    if (!line || IsAssignment(line->text)) return false;

    const std::string word = SplitCommand(line->text).word;
    // Nothing runs, so an exit symbol must not linger and eat the last word of every later line.
    exitMode = ExitMode::None;
    // Both resets stand before the return below, so that they also happen after a known command.
    Thread()->StopScenario = false;

    if (ScenarioStages::StageInfoDictionary().Contains(word) || StageMacro::Macros.Contains(word)) return false;
    if (debugErrors) WarnIfUnknown(entry, line->message);
    return true;
}

}  // namespace Tavo::ToolKit
