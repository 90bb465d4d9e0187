/*
 * Handles what the palette's tools share: clicks, animations and the voice. A click goes to the
 * owner's callback, which may call Select or Unselect, and those call the subclass hooks that
 * change the drawing settings. Initialize must run before any click counts.
 */
#include "app_flow/draw/tool_view.h"

#include "app_flow/keys/prefs_names.h"
#include "interaction/animation/animation_system.h"
#include "interaction/audio/audio_controller.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {

void ToolView::Describe(Type<ToolView>& type) {
    type.Field("button", &ToolView::button).Field("animationSystem", &ToolView::animationSystem);
}

void ToolView::Initialize(DrawToolType type, Ref<ContourAnalyzisSettings> settings, Clicked onClicked) {
    toolType = type;
    contourAnalysisSettings = std::move(settings);
    clicked = std::move(onClicked);
    button->OnStartReaction.Subscribe(this, &ToolView::Click);
}

void ToolView::Click() {
    // The owner goes first, so a tool may already be selected when InternalClick runs.
    // InternalClick runs even if the owner ignores the click.
    if (clicked) clicked(*this);
    InternalClick();
}

void ToolView::PlayGroupAnimation(Action done) { animationSystem->Play(PreviewAnimationKey, std::move(done)); }

void ToolView::FirstShow() {
    button->EmulateTouch();
    Select();
}

void ToolView::Select(Action done) {
    animationSystem->Play(SelectAnimationKey, std::move(done));
    InternalSelect();
}

void ToolView::Unselect(Action done) {
    animationSystem->Play(UnselectAnimationKey, std::move(done));
    InternalUnselect();
}

void ToolView::Unload() {
    // Runs for tools that are not selected too, so an override must bear being called without an
    // InternalSelect before it.
    InternalUnselect();
    button->OnStartReaction.Unsubscribe(this);
}

void ToolView::Announce(const Ref<AudioClip>& clip) {
    if (AudioController::GetGroup(PrefsNames::VoiceMain).Sounds().empty()) {
        AudioController::Play(PrefsNames::VoiceDrawingGroup, clip);
    }
}

}  // namespace Tavo::Plimsy
