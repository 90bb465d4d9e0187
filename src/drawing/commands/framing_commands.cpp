/*
 * Carries out the commands that close, discard or restore drawings, free their memory and press a
 * widget. Closing a drawing runs in a fixed order: open zones finish and save, the sequence is
 * cleared, and the temporary saves become final. It then sets a scenario variable that StageDraw
 * reads and clears at its next step. The person's number lives both in a scenario variable and in
 * the preferences, from which each scenario start restores it.
 */
#include "drawing/commands/framing_commands.h"

#include <algorithm>

#include "drawing/commands/stage_draw.h"
#include "drawing/runtime/runtime_assets.h"
#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "drawing/sprite_gui/sprite_gui_widget.h"
#include "engine/assets/resources.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "foundation/scene/transform_extensions.h"
#include "interaction/input/mouse_emulator.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::ToolKit {
namespace {

constexpr int PressFrames = 2;

/// A zone saves once it has faded out, which the end of the drawing must not overtake.
void SaveOpenZones() {
    // Ending an entry runs a handler set elsewhere, so the loop walks a copy that changes to the
    // sequence cannot disturb.
    for (const Ref<DrawEntry>& entry : std::vector(StageDraw::DrawSequence)) {
        const auto isOpen = [](const Ref<ContourDrawable>& zone) { return zone && zone->IsLiving(); };
        if (std::ranges::any_of(entry->Drawables, isOpen)) entry->End(false, 0);
    }
    // Covers the whole scene, because zones opened by `begin` or `auto` lines are not in the
    // sequence.
    for (const Ref<ContourDrawable>& zone : FindComponents<ContourDrawable>(true)) zone->FinishFadeOut();
}

}  // namespace

void StageEndDraw::OnScenarioInit() { ScenarioPlayer::SetIntVar(PersonVariable, EnginePrefs::GetInt(PersonVariable)); }

void StageEndDraw::EndPers(int person, bool reset) {
    // With 5 stored, a 3 leaves 5 in place, but becomes the new number with reset.
    if (!reset) person = std::max(person, EnginePrefs::GetInt(PersonVariable));
    ScenarioPlayer::SetIntVar(PersonVariable, person);
    EnginePrefs::SetInt(PersonVariable, person);
    EnginePrefs::Save();
}

void StageEndDraw::Run(const std::string&, const Arguments& args) {
    EndPers(IntArgAt(args, 0), ArgsContain(args, "reset", 1));
    // This must come before the sequence is cleared and the saves are made final, or the last
    // paintings would miss the final save.
    SaveOpenZones();
    StageDraw::ClearSequence();
    ContourDrawable::TemporarySaves_MakeFinal();
    ScenarioPlayer::SetBoolVar(EndedVariable, true);
    Resources::UnloadUnusedAssets();
}

void StageClearTmpSaves::Clear() {
    StageDraw::ClearSequence();
    ContourDrawable::TemporarySaves_Clear();
}

void StageGCCollect::Run(const std::string&, const Arguments&) {
    // The sweep goes first, so that whatever only the swept assets were using can be unloaded as
    // well.
    RuntimeAssets::GCCollect();
    Resources::UnloadUnusedAssets();
}

void StageLoadTex::Run(const std::string&, const Arguments& args) {
    const bool withChildren = FindIntArg(args, "children", 1) != 0;
    const int reset = FindIntArg(args, "reset");
    bool anyPainted = false;
    const auto visit = [&](ContourDrawable& zone) {
        // Clearing precedes loading, so when both are asked for, the saved painting is what
        // remains.
        if (reset != 0) zone.ResetDrawable();
        if (reset != 1) zone.ForceLoadUserPainting();
        anyPainted |= zone.UserPaintingExists();
    };

    for (const Ref<SceneObject>& object : GatherObjects<SceneObject>()) {
        if (withChildren) {
            TransformExtensions::WalkHierarchy<ContourDrawable>(object->transform(), visit);
        } else if (const auto zone = object->GetComponent<ContourDrawable>()) {
            visit(*zone);
        }
    }
    if (const std::string variable = FindArg(args, "var"); !variable.empty()) {
        // Set even when no zone was found, and then to false.
        ScenarioPlayer::SetBoolVar(variable, anyPainted, true);
    }
}

void StagePressBtn::Init(const std::string&, const Arguments&) {
    const Ref<SceneObject> object = MainObject<SceneObject>();
    const Ref<SpriteGUIWidget> widget = object ? object->GetComponent<SpriteGUIWidget>() : nullptr;
    // Without a widget the command is over at once, and the virtual mouse is left alone.
    IsFinished = !widget;
    if (!widget) return;

    SpriteGUIController::Instance()->EmulateMouseCollision(widget, PressFrames - 1);
    MouseEmulator& mouse = *MouseEmulator::Instance();
    mouse.SetButton(0, true);
    mouse.SetButtonDelta(0, 1);
    // The user's input is off during the press, so the real mouse cannot interfere, and its former
    // state is kept for Release.
    prevUserInput = std::exchange(mouse.UserInput, false);
}

void StagePressBtn::Update() {
    if (++updateCounter == PressFrames) Release();
}

void StagePressBtn::Release() {
    // With the user back in charge, the virtual mouse reports the release by itself.
    if (const auto mouse = MouseEmulator::Instance()) mouse->UserInput = prevUserInput;
    IsFinished = true;
}

}  // namespace Tavo::ToolKit
