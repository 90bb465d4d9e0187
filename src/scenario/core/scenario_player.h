#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "scenario/core/scenario_thread.h"
#include "scenario/core/variable_scope.h"
#include "scenario/text/scenario_entry.h"

namespace Tavo {
class AudioSource;
}

namespace Tavo::ToolKit {

/// Leads an authoring tool back to its player.
struct ScenarioPlayerRunner {
    Ref<class ScenarioPlayer> Scenario;
};

/// Runs one scenario, stepping each of its threads once a frame. An error in a line is logged and stops the player.
class ScenarioPlayer : public Component {
public:
    static constexpr int Version = 1;

    static void Describe(Type<ScenarioPlayer>& type);

    /// Runs the scenario's first lines inside this call. False when it is playing already, or has no scenario.
    bool TryStart();
    /// The threads end at their next step. False when nothing plays.
    bool TryStop();
    bool IsPlaying() const { return !Threads.empty(); }

    /// The index of the line that the first thread is at.
    std::optional<int> ActiveLine() const;
    std::vector<int> ActiveLines() const;
    static std::optional<int> GetThreadLine(const ScenarioThread* thread);

    /// The dry run, which fills `ErrorsLines`; silent when `fromCode`.
    void CheckErrors(bool fromCode);
    const std::vector<int>& ErrorsLines() const { return errorsLines; }
    void ClearErrorLines() { errorsLines.clear(); }
    /// Appends the asset's lines to `root`, with their objects looked up from this player.
    void ParseSourceCode(ScenarioEntry& root);

    // The variables that all players, the commands and the app share, for the whole run.

    static VariableScope& Globals();
    static TextVariables& GlobalVars() { return *Globals().Substitutes; }
    static ObjectVariables& GlobalObjVars() { return *Globals().ObjSubstitutes; }

    static std::string GetVar(std::string_view name, std::string_view fallback = {}, bool addBrackets = false) {
        return Globals().GetVar(name, fallback, addBrackets);
    }
    static int GetIntVar(std::string_view name, int fallback = {}, bool addBrackets = false) {
        return Globals().GetIntVar(name, fallback, addBrackets);
    }
    static float GetFloatVar(std::string_view name, float fallback = {}, bool addBrackets = false) {
        return Globals().GetFloatVar(name, fallback, addBrackets);
    }
    static bool GetBoolVar(std::string_view name, bool fallback = {}, bool addBrackets = false) {
        return Globals().GetBoolVar(name, fallback, addBrackets);
    }
    static Ref<Object> GetObjVar(std::string_view name, const Ref<Object>& fallback = {}, bool addBrackets = false) {
        return Globals().GetObjVar(name, fallback, addBrackets);
    }
    static void SetVar(std::string_view name, const std::string& value, bool addBrackets = false) {
        Globals().SetVar(name, value, addBrackets);
    }
    static void SetIntVar(std::string_view name, int value, bool addBrackets = false) {
        Globals().SetIntVar(name, value, addBrackets);
    }
    static void SetFloatVar(std::string_view name, float value, bool addBrackets = false) {
        Globals().SetFloatVar(name, value, addBrackets);
    }
    static void SetBoolVar(std::string_view name, bool value, bool addBrackets = false) {
        Globals().SetBoolVar(name, value, addBrackets);
    }
    static void SetObjVar(std::string_view name, const Ref<Object>& value, bool addBrackets = false) {
        Globals().SetObjVar(name, value, addBrackets);
    }

    /// The position of `SyncTimeSound` while that lives, else real or scaled time as `SyncTimeRealtime` says.
    static float SyncTime();
    /// Writes `SyncTime` to "[Time.time]".
    static void UpdateTimeVars();

    static inline bool SyncTimeRealtime = false;
    static inline Ref<AudioSource> SyncTimeSound;
    static inline std::set<std::string> AllThreadTags;

    /// Further replacements for this player's lines, which its host may fill.
    TextVariables LocalValues;
    ObjectVariables LocalObjectValues;

    /// Logs each line that is reached, in a development build.
    bool PrintTrace = false;
    bool InitOnAwake = false;
    bool InitOnStart = true;
    /// Runs the asset's text even when the object has a `Scenario` tree.
    bool UseText = false;
    /// Takes "(remarks)" out of the lines.
    bool UseBracketComments = false;
    Ref<TextWithFieldsScriptable> SourceCode;
    ScenarioPlayerRunner Runner;
    ToolKit::TextWithFields TextWithFields;

    Event<ScenarioPlayer&> OnScenarioStart;
    /// The last thread has ended; not raised when the player is destroyed.
    Event<ScenarioPlayer&> OnScenarioFinish;

    /// In the order of their start.
    std::vector<std::shared_ptr<ScenarioThread>> Threads;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void LinkHolders();
    SharedEntry BuildTree();
    void Step(const ScenarioThread& thread);

    std::vector<int> errorsLines;
};

/// Variables that the commands share.
namespace ScenarioUtils {

float AnimSpeed();
void SetAnimSpeed(float speed);
float VoiceFadeTime();
void SetVoiceFadeTime(float seconds);

}  // namespace ScenarioUtils
}  // namespace Tavo::ToolKit
