#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/core/stage.h"

namespace Tavo::ToolKit {

/// Runs the lines of a block one after another: `nested [count] [thread=name]`, `if a [op b]`, a macro's body, and the
/// root of every thread. A line that finishes at once is followed by the next in the same frame; each further pass of a
/// loop begins in a new frame.
class StageNested : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"nested", true}, {"if", true}};

    /// A line that holds it is ignored, with all under it.
    static constexpr char IgnoreEntrySymbol = '"';
    // As a line's last word, these end the loop's pass, the loop, or the thread.
    static constexpr std::string_view ContinueSymbol = "<";
    static constexpr std::string_view BreakSymbol = ">";
    static constexpr std::string_view ReturnSymbol = "^";

    /// A block over `source` with variables of its own, as the root of a new thread that is not yet the player's.
    static std::shared_ptr<ScenarioThread> CreateRoot(ScenarioPlayer& owner, SharedEntry source);

    void Init(const std::string& commandName, const Arguments& args) override;
    void Update() override;
    void OnGUI() override;
    void Abandon() override;

    /// The stage that the block is waiting for.
    const std::shared_ptr<Stage>& Child() const { return child; }

    /// Reads the line at that index and starts its stage; null past the last line.
    std::shared_ptr<Stage> ParseStage(const SharedEntry& parentEntry, int index);
    /// The dry run: the lines, at any depth, whose word is neither a command nor a macro that is defined by now.
    std::vector<int> CheckErrors(bool debugErrors);

    /// The message after the local time of day.
    static std::string AddTime(std::string_view message);

private:
    enum class ExitMode { None, Continue, Break };

    /// A line with its variables replaced.
    struct ReadLine {
        /// Before a label was taken off.
        std::string message;
        std::string text;
    };

    struct Command {
        std::string word;
        Arguments args;
    };

    std::shared_ptr<ScenarioThread> FoundThread(std::string name);
    void Fork(std::string name);
    static bool Holds(const Arguments& condition);
    bool RunLines(ScenarioThread& running);
    void EndPass(const ScenarioThread& running);
    void PropagateExitMode();

    /// Nothing for a line that is ignored, or skipped on the way to a label.
    std::optional<ReadLine> Read(ScenarioEntry& entry);
    std::string Substitute(std::string_view text, ScenarioEntry& entry) const;
    bool PassesJumpSearch(std::string& text);
    Command SplitCommand(std::string_view text);
    void DetectExitMode(Command& command);
    std::shared_ptr<Stage> StartCommand(const Command& command, const SharedEntry& entry);
    std::shared_ptr<Stage> CallMacro(const SharedEntry& definition, const Arguments& args, const ScenarioEntry& call);
    /// Whether a call from this block would open one macro call or one block too many.
    bool IsTooDeepForAMacro() const;
    static void WarnIfUnknown(const ScenarioEntry& entry, const std::string& message);

    void DoCheckErrors(ScenarioEntry& entry, bool debugErrors);
    bool ParseStageErrors(ScenarioEntry& entry, bool debugErrors);

    int StageID = 0;
    /// Passes left; negative for an endless loop.
    int loopCount = 1;
    std::vector<int> tempErrorLines;
    ExitMode exitMode = ExitMode::None;
    bool isIf = false;
    /// The block is the body of a macro call.
    bool isMacroCall = false;
    std::shared_ptr<Stage> child;
};

/// `macro name [parameter[=default] ...]` keeps the lines under it, for later lines to call by that name.
class StageMacro : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"macro", true}};

    /// The definition lines by name, shared by all players and kept across scenes.
    static inline OrderedMap<std::string, SharedEntry> Macros;

    void Init(const std::string& commandName, const Arguments& args) override;

    /// A call's text variables: each parameter with its argument, or else its default.
    static TextVariables BuildSubstitutes(const ScenarioEntry& definition, const Arguments& args);
    /// A call's object variables: "{}" for the calling line's object, and one for each line under it.
    static ObjectVariables BuildObjSubstitutes(const ScenarioEntry& call);
};

}  // namespace Tavo::ToolKit
