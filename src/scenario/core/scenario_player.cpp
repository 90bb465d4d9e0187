/*
 * Turns a player's text or its component's tree into a root block and steps the threads that grow
 * from it until none is left. TryStart builds the tree, adds the first thread and runs it at once;
 * EachFrame then refreshes the shared time variable, steps the threads and drops those whose root
 * has finished. The Threads list decides whether the player is playing, so the dry run in
 * CheckErrors, which builds a thread the same way, never adds it there.
 */
#include "scenario/core/scenario_player.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/core/stage_nested.h"

namespace Tavo::ToolKit {
namespace {

// Kept in the global scope, so a line such as "[animspeed] := 2" sets the same variable that
// ScenarioUtils::AnimSpeed reads.
constexpr std::string_view AnimSpeedVariable = "[animspeed]";
constexpr std::string_view VoiceFadeTimeVariable = "[voicefadetime]";

}  // namespace

void ScenarioPlayer::Describe(Type<ScenarioPlayer>& type) {
    type.Field("PrintTrace", &ScenarioPlayer::PrintTrace)
        .Field("InitOnAwake", &ScenarioPlayer::InitOnAwake)
        .Field("InitOnStart", &ScenarioPlayer::InitOnStart)
        .Field("UseText", &ScenarioPlayer::UseText)
        .Field("UseBracketComments", &ScenarioPlayer::UseBracketComments)
        .Field("SourceCode", &ScenarioPlayer::SourceCode)
        .Method("TryStart", &ScenarioPlayer::TryStart)
        .Method("TryStop", &ScenarioPlayer::TryStop)
        .AfterRead(&ScenarioPlayer::LinkHolders);
}

// Runs after reading and again before each parse, so that a SourceCode assigned in between is the
// one whose objects are looked up.
void ScenarioPlayer::LinkHolders() {
    TextWithFields.textWithFieldsInstance = SourceCode;
    Runner.Scenario = this;
}

VariableScope& ScenarioPlayer::Globals() {
    static VariableScope globals = VariableScope::Fresh();
    return globals;
}

float ScenarioPlayer::SyncTime() {
    if (SyncTimeSound) return SyncTimeSound->Time();
    return SyncTimeRealtime ? Time::RealNow() : Time::Now();
}

void ScenarioPlayer::UpdateTimeVars() { Globals().SetFloatVar("[Time.time]", SyncTime()); }

void ScenarioPlayer::WhenCreated() {
    Scenes::Loaded.Subscribe(this, [](const Scene&) {
        UpdateTimeVars();
        ScenarioStages::RunHooks(&StageInfo::OnLevelWasLoaded);
    });
    if (InitOnAwake) TryStart();
}

void ScenarioPlayer::WhenStarted() {
    if (InitOnStart) TryStart();
    // The first lines run inside TryStart and may destroy this player, so it must still be alive
    // before the dry run touches it.
    if (IsAlive()) CheckErrors(true);
}

void ScenarioPlayer::WhenDestroyed() {
    // The list is emptied before the first Abandon, so code that this calls sees a player that no
    // longer plays, while the exchanged copy keeps the threads alive for the loop.
    for (const auto& thread : std::exchange(Threads, {})) thread->RootStage->Abandon();
}

bool ScenarioPlayer::TryStart() {
    if (IsPlaying() || !SourceCode) return false;
    UpdateTimeVars();
    ScenarioStages::RunHooks(&StageInfo::OnScenarioInit);

    const std::shared_ptr<ScenarioThread> thread = StageNested::CreateRoot(*this, BuildTree());
    // The thread joins the list before its first step, so threads forked by the first lines come
    // after it and IsPlaying is already true for them.
    Threads.push_back(thread);
    // A scenario that ends within this call stays in the list until the next EachFrame, which is
    // why OnScenarioFinish comes after OnScenarioStart.
    thread->RootStage->Update();
    OnScenarioStart.RaiseGuarded(*this);
    return true;
}

bool ScenarioPlayer::TryStop() {
    for (const auto& thread : Threads) thread->StopScenario = true;
    return IsPlaying();
}

// Without a Scenario component, UseText is switched on for good. Text is parsed into a new tree at
// each call, so a later start picks up changed lines; a component's tree is handed out as it is.
SharedEntry ScenarioPlayer::BuildTree() {
    const Ref<Scenario> scenario = GetComponent<Scenario>();
    if (!scenario) UseText = true;
    if (!UseText) return scenario->RootEntry;
    auto rootEntry = std::make_shared<ScenarioEntry>();
    ParseSourceCode(*rootEntry);
    return rootEntry;
}

void ScenarioPlayer::ParseSourceCode(ScenarioEntry& root) {
    LinkHolders();
    ParseScenario(SourceCode->Lines, TextWithFields.Objects(), sceneObject(), root);
}

void ScenarioPlayer::EachFrame() {
    if (!IsPlaying()) return;
    UpdateTimeVars();
    // By index and through a copy: a step may add threads, or destroy the player.
    for (size_t i = 0; i < Threads.size(); ++i) Step(*std::shared_ptr(Threads[i]));

    // Finished threads are taken out only after the loop, which goes by index. If a step destroyed
    // the player, the list is already empty, nothing is erased here and no finish is raised.
    const size_t ended = std::erase_if(Threads, [](const auto& thread) { return thread->RootStage->IsFinished; });
    if (ended > 0 && Threads.empty()) OnScenarioFinish.RaiseGuarded(*this);
}

// A failing line ends its own thread at once and flags all the others: those later in the list
// stop in this same frame, the earlier ones in the next.
void ScenarioPlayer::Step(const ScenarioThread& thread) {
    if (Guarded([&] { thread.RootStage->Update(); })) return;
    thread.RootStage->Abandon();
    TryStop();
}

std::optional<int> ScenarioPlayer::ActiveLine() const {
    return IsPlaying() ? GetThreadLine(Threads.front().get()) : std::nullopt;
}

std::vector<int> ScenarioPlayer::ActiveLines() const {
    std::vector<int> lines;
    for (const auto& thread : Threads) {
        if (const std::optional<int> line = GetThreadLine(thread.get())) lines.push_back(*line);
    }
    return lines;
}

// Follows the children down to the innermost block and returns the line it started last. If the
// root waits in a nested block whose "wait" is at index 6, the "wait" is no block, the descent
// stops and the answer is 6. Below ten descents the line of the block reached so far is returned.
std::optional<int> ScenarioPlayer::GetThreadLine(const ScenarioThread* thread) {
    constexpr int MaxDescents = 10;
    const auto* block = thread ? dynamic_cast<const StageNested*>(thread->RootStage.get()) : nullptr;
    if (!block) return std::nullopt;
    for (int descents = 0; descents < MaxDescents; ++descents) {
        const auto* inner = dynamic_cast<const StageNested*>(block->Child().get());
        if (!inner) break;
        block = inner;
    }
    return block->Line;
}

void ScenarioPlayer::CheckErrors(bool fromCode) {
    // Without an asset the previous error lines stay as they were.
    if (!SourceCode) return EngineLog::Info("Missing scriptable object");
    const std::shared_ptr<ScenarioThread> thread = StageNested::CreateRoot(*this, BuildTree());
    errorsLines = static_cast<StageNested&>(*thread->RootStage).CheckErrors(!fromCode);
}

float ScenarioUtils::AnimSpeed() { return ScenarioPlayer::Globals().GetFloatVar(AnimSpeedVariable, 1); }

void ScenarioUtils::SetAnimSpeed(float speed) { ScenarioPlayer::Globals().SetFloatVar(AnimSpeedVariable, speed); }

float ScenarioUtils::VoiceFadeTime() { return ScenarioPlayer::Globals().GetFloatVar(VoiceFadeTimeVariable, 0.25f); }

void ScenarioUtils::SetVoiceFadeTime(float seconds) {
    ScenarioPlayer::Globals().SetFloatVar(VoiceFadeTimeVariable, seconds);
}

}  // namespace Tavo::ToolKit
