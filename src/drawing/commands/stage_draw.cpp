/*
 * Runs the `draw` lines of a scenario as a sequence of steps that the child can walk forward and
 * back. Init builds an entry from the line's objects, applies the line's settings and either opens
 * or closes the zones at once or appends the entry to the sequence. Update then advances completed
 * steps, glides the camera to the current one and ends the line when the last has faded out. The
 * sequence and its index are static and outlive a line, so later lines add to the same drawing
 * until it is cleared.
 */
#include "drawing/commands/stage_draw.h"

#include <algorithm>

#include "drawing/commands/draw_options.h"
#include "drawing/commands/framing_commands.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

// A marker whose alpha is below this, out of 255, stops steps from drawing themselves.
constexpr std::uint8_t HalfOpaque = 128;

/// The settings as they were before the last step changed them.
std::optional<StepSettings> snapshot;

/// Sets off at half speed, and arrives at full speed.
float Glide(float t) { return 0.5f * t + t * t - 0.5f * t * t * t; }

/// While time runs faster than usual, the steps draw themselves.
void FastForward(DrawEntry& entry, Settings& settings) {
    if (Time::Scale() <= 1 || settings.MarkerColor.a < HalfOpaque) return;
    entry.AutoWin();
    // Both durations are among the step settings, so reverting the step brings them back.
    settings.ZoneFadeDuration = 0;
    settings.DelayBeforeAccept = 0;
}

}  // namespace

// A missing current entry does not block the way, but the last entry of a `final` line does.
bool StageDraw::NextIsPossible() {
    const auto settings = Settings::Instance();
    if (!CurrentlyDrawing || !settings || (FlagFinal && IsAtLastEntry())) return false;
    const Ref<DrawEntry> entry = CurrentEntry();
    return !entry || entry->TotalCompleteness() > settings->RequiredCompleteness;
}

bool StageDraw::PrevIsPossible() {
    const auto settings = Settings::Instance();
    if (!CurrentlyDrawing || !settings || DrawSequenceIndex == 0) return false;
    // A negative limit means no limit. With five steps and a limit of 2, going back is possible
    // from index 4 and 3, but not from 2, where the difference is 3.
    return settings->MaxUndoSteps < 0 || SequenceCount() - DrawSequenceIndex <= settings->MaxUndoSteps;
}

bool StageDraw::IsTransitionaryState() {
    const Ref<DrawEntry> entry = CurrentEntry();
    // The second test catches a current step whose zones are still fully transparent, which the
    // first does not count as fading.
    return std::ranges::any_of(DrawSequence, &DrawEntry::IsTransitionaryState) || (entry && !entry->IsPaintingState());
}

void StageDraw::NextSequence() {
    const auto settings = Settings::Instance();
    if (!CurrentlyDrawing || !settings || !CurrentEntry()) return;
    // Steps whose zones cannot be switched on are passed over.
    do {
        // A step without live zones reports a completeness of 1, so this test lets the loop walk
        // past it.
        if (CurrentEntry()->TotalCompleteness() < settings->RequiredCompleteness) return;
        SetSequenceIndex(DrawSequenceIndex + 1);
    } while (!CurrentEntry()->IsActive() && !IsAtLastEntry());
}

void StageDraw::PrevSequence() {
    if (!CurrentlyDrawing || !CurrentEntry()) return;
    do {
        SetSequenceIndex(DrawSequenceIndex - 1);
        if (CurrentEntry()->IsActive()) return;
    } while (DrawSequenceIndex > 0);
    // No earlier step could be switched on, so look forward again for one that can.
    NextSequence();
}

void StageDraw::SetSequenceIndex(int index) {
    // Asking for a step beyond the end is a signal that FinishLastEntry reads. With three steps,
    // index 3 sets the flag, is clamped to 2 and changes nothing if 2 is current.
    GOFurther = index >= SequenceCount();
    if (DrawSequence.empty()) return;
    index = Clamp(index, 0, SequenceCount() - 1);
    if (index == DrawSequenceIndex) return;

    // The old entry has to be fetched before the index moves. Stepping back passes -1, so its
    // painting fades away as well.
    if (const Ref<DrawEntry> left = CurrentEntry()) left->End(false, index < DrawSequenceIndex ? -1 : 1);
    DrawSequenceIndex = index;
    CurrentEntry()->Begin(false);
}

Ref<DrawEntry> StageDraw::CurrentEntry() {
    return DrawSequenceIndex >= 0 && DrawSequenceIndex < SequenceCount() ? DrawSequence[DrawSequenceIndex] : nullptr;
}

// The distance in pixels between where the zones are now and where they stood when the entry was
// made. On a 1920 by 1080 screen, a CamOffset of (0.25, 0) and zones now centred at (1500, 540)
// give (60, 0). There must be a current entry.
Vector3 StageDraw::RequiredCameraOffset() {
    const Ref<DrawEntry> entry = CurrentEntry();
    return {entry->ScreenRect().Center() - entry->CamOffset * Screen::Size() - 0.5f * Screen::Size(), 0};
}

void StageDraw::ClearSequence() {
    // The zones are reached through the sequence, so this has to happen before it is emptied.
    MakeUndrawable();
    DrawSequence.clear();
    DrawSequenceIndex = -1;
}

void StageDraw::MakeUndrawable() {
    for (const Ref<DrawEntry>& entry : std::vector(DrawSequence)) {
        for (const Ref<ContourDrawable>& zone : entry->Drawables) {
            if (zone) zone->MakeUndrawable();
        }
    }
}

void StageDraw::RevertGlobalChanges() {
    if (const auto settings = Settings::Instance(); settings && snapshot) snapshot->ApplyTo(*settings);
}

void StageDraw::ForceEndDraw(bool reset) {
    if (!reset) {
        ClearSequence();
    } else if (const Ref<DrawEntry> entry = CurrentEntry()) {
        entry->Reset();
    }
    // The reset below clears WereGlobalChanges, so the settings must be restored first.
    if (WereGlobalChanges) RevertGlobalChanges();
    OnLevelWasLoaded();
}

// Forgets the drawing without touching its zones, unlike ClearSequence.
void StageDraw::OnLevelWasLoaded() {
    DrawSequence.clear();
    DrawSequenceIndex = -1;
    CurrentlyDrawing = GOFurther = WereGlobalChanges = FlagFinal = false;
}

void StageDraw::Init(const std::string&, const Arguments& args) {
    Settings& settings = *Settings::Instance();
    const auto entry = New<DrawEntry>(GatherObjects<SceneObject>(), ArgsContain(args, "abs"));
    FlagFinal = ArgsContain(args, "final");

    if (entry->IsEmpty() || ArgsContain(args, "end")) {
        if (WereGlobalChanges) RevertGlobalChanges();
    } else {
        // Taken before the arguments apply, so that it can undo them.
        snapshot = StepSettings::Of(settings);
        snapshot->With(args).ApplyTo(settings);
        WereGlobalChanges = true;
    }
    // Read once the arguments are in effect, because Begin writes these scales back whenever the
    // step is opened again.
    entry->MarkerScale = settings.MarkerScale;
    entry->EraserScale = settings.EraserScale;

    if (!entry->IsEmpty()) StartEntry(entry, args);
    // The colour is not among the step settings, so this change stays after the step is reverted.
    settings.MarkerColor = AdjustedColor(settings.MarkerColor, args);
    // Lines with `begin` or `end` do their work at once, and the scenario does not wait for them.
    IsFinished = entry->IsEmpty() || ArgsContain(args, "begin") || ArgsContain(args, "end");
    CurrentlyDrawing = !IsFinished;
}

void StageDraw::StartEntry(const Ref<DrawEntry>& entry, const Arguments& args) {
    // The first step after `enddraw` opens a new sequence and takes the mark away.
    if (ScenarioPlayer::GetBoolVar(StageEndDraw::EndedVariable)) {
        ClearSequence();
        ScenarioPlayer::SetBoolVar(StageEndDraw::EndedVariable, false);
    }
    if (FindIntArg(args, "reset") != 0) entry->Reset();

    const bool begin = ArgsContain(args, "begin");
    if (ArgsContain(args, "auto")) {
        // An `auto` entry stays out of the sequence. It is opened here and closed by the first
        // Update.
        autoDrawEntry = entry;
        entry->Begin(false);
    } else if (begin == ArgsContain(args, "end")) {
        // Reached when the line has neither `begin` nor `end`, or has both.
        AppendStep(entry);
    } else if (begin) {
        entry->Begin(false);
    } else {
        // Forced, because this entry is new and was never begun, though its zones may have been
        // opened by another.
        entry->End(true, 0);
    }
}

void StageDraw::AppendStep(const Ref<DrawEntry>& entry) {
    DrawSequence.push_back(entry);
    SetSequenceIndex(SequenceCount() - 1);
    // With the index already noted and all three poses equal, GlideCamera sees no change of step
    // and leaves the camera where it is. The home pose is where the camera returns when the child
    // comes back to the last step.
    cachedIndex = DrawSequenceIndex;
    homePose = startPose = targetPose = PoseOf(*Camera::Main());
    glideStartTime = Time::Now();
}

void StageDraw::Update() {
    if (autoDrawEntry) {
        autoDrawEntry->End(true, 0);
        IsFinished = true;
    }
    if (IsFinished) return;
    if (!CurrentEntry()) return Finish();

    Settings& settings = *Settings::Instance();
    FastForward(*CurrentEntry(), settings);
    if (CurrentEntry()->NextONComplete() && CurrentEntry()->AllComplete()) {
        // If this is already the last step, NextSequence only raises GOFurther, which
        // FinishLastEntry picks up below.
        GuiReactionTriggerNext();
        NextSequence();
    }
    CurrentlyDrawing = true;
    const bool hasArrived = GlideCamera(settings.CameraRelaxationTime);
    // Earlier steps never end the line, and the last one must wait until the camera has arrived.
    if (hasArrived && IsAtLastEntry()) FinishLastEntry(*CurrentEntry(), settings.RequiredCompleteness);
}

void StageDraw::FinishLastEntry(DrawEntry& entry, float requiredCompleteness) {
    // The request is used up here even if the step is not complete enough, so it cannot take
    // effect later by surprise.
    const bool mayGoOn = std::exchange(GOFurther, false) && entry.TotalCompleteness() > requiredCompleteness;
    if (!FlagFinal) {
        if (entry.AllComplete() && entry.DrawingEnabled()) GuiReactionTriggerNext();
        if (mayGoOn || entry.AllComplete()) entry.End(false, 0);
    }
    // The line ends a frame after its zones have faded out, unless the child has opened them again.
    const bool hasStopped = !entry.IsDrawing();
    if (std::exchange(canFinish, hasStopped) && hasStopped) Finish();
}

// The sequence stays, so the next `draw` line can add to it and the child can still go back.
void StageDraw::Finish() {
    if (WereGlobalChanges) RevertGlobalChanges();
    IsFinished = true;
    CurrentlyDrawing = false;
}

StageDraw::CameraPose StageDraw::PoseOf(const Camera& camera) {
    return {camera.transform().Position(), camera.OrthographicSize()};
}

StageDraw::CameraPose StageDraw::PoseForCurrentEntry(Camera& camera) {
    const float presentSize = camera.OrthographicSize();
    CameraPose pose{CurrentEntry()->CameraPos(), CurrentEntry()->CameraSize()};
    // The character may have moved since, so aim at where its zones stood on the screen.
    camera.SetOrthographicSize(pose.size);
    // The offset is measured through the main camera, so the camera briefly takes the target size
    // and gets its present one back afterwards.
    const Vector2 offset = RequiredCameraOffset();
    // An offset of (60, 0) on a 1920 by 1080 screen picks the world point now at (1020, 540) as
    // the new centre. Without an offset the zone's recorded position stands.
    if (Length(offset) > SmallestFloat) pose.position = camera.ScreenToWorld(offset + Screen::Size() / 2.0f);
    camera.SetOrthographicSize(presentSize);
    return pose;
}

bool StageDraw::GlideCamera(float duration) {
    Camera& camera = *Camera::Main();
    // A change of step restarts the glide from wherever the camera is, even in the middle of
    // another glide.
    if (std::exchange(cachedIndex, DrawSequenceIndex) != DrawSequenceIndex) {
        glideStartTime = Time::Now();
        startPose = PoseOf(camera);
        targetPose = IsAtLastEntry() ? homePose : PoseForCurrentEntry(camera);
    }
    // The camera keeps its own depth and glides only sideways and up or down.
    targetPose.position.z = camera.transform().Position().z;

    // A duration of zero or less jumps straight to the target and avoids the division.
    const float t = duration > 0 ? Clamp01((Time::Now() - glideStartTime) / duration) : 1;
    // One second into a two-second glide, t is 0.5 and Glide gives 0.4375 of the way. At t = 1 it
    // gives exactly 1, so the camera ends on the target.
    camera.transform().SetPosition(LerpUnclamped(startPose.position, targetPose.position, Glide(t)));
    camera.SetOrthographicSize(LerpUnclamped(startPose.size, targetPose.size, Glide(t)));
    return t >= 1;
}

}  // namespace Tavo::ToolKit
