/*
 * Plays short effects on a widget when the virtual mouse presses it. Each frame a reaction reads
 * its contact with the mouse, restarts its clock if that counts as a press, and turns the share of
 * the duration that has passed into a fading strength. The swirl then turns its object or changes
 * its texture, while the wobble writes the widget's wanted size and leaves the rest to the layout.
 */
#include "drawing/sprite_gui/widget_reactions.h"

#include <cmath>

#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::ToolKit {
namespace {

/// How the virtual mouse stands to a widget in this frame; all false when it is elsewhere.
struct Contact {
    bool wentDown = false;
    bool heldAfterClick = false;
    bool slidOn = false;
};

Contact ContactWith(const Ref<SpriteGUIWidget>& widget) {
    const Ref<SpriteGUIController> gui = SpriteGUIController::Instance();
    // A null widget would equal an empty spot under the pointer, so callers check theirs first.
    if (!gui || gui->WidgetUnderMouse() != widget) return {};
    MouseEmulator& mouse = *MouseEmulator::Instance();
    return {.wentDown = mouse.GetButtonDown(0),
            .heldAfterClick = mouse.GetButton(0) && gui->ClickedWidget == widget,
            .slidOn = mouse.GetButton(0) && gui->PrevWidgetUnderMouse() != widget};
}

}  // namespace

void WidgetReaction::Describe(Type<WidgetReaction>& type) {
    type.Field("Duration", &WidgetReaction::Duration)
        .Field("PowerDecay", &WidgetReaction::PowerDecay)
        .Field("RefractoryTime", &WidgetReaction::RefractoryTime);
}

void WidgetReaction::Begin() {
    isReacting = true;
    startTime = Time::Now();
}

std::optional<float> WidgetReaction::Advance() {
    const float elapsed = Time::Now() - startTime;
    // True for a single call, since the next one finds isReacting already cleared. A Duration of 0
    // ends here at once, before the division below.
    reactionEnded = isReacting && elapsed >= Duration;
    isReacting = isReacting && !reactionEnded;
    return isReacting ? std::optional(elapsed / Duration) : std::nullopt;
}

float WidgetReaction::Strength(float share) const { return 1 - std::pow(share, PowerDecay); }

void WidgetSwirlReaction::Describe(Type<WidgetSwirlReaction>& type) {
    type.Base<WidgetReaction>()
        .Field("Speed", &WidgetSwirlReaction::Speed)
        .Field("rotateTextures", &WidgetSwirlReaction::rotateTextures)
        .Field("textures", &WidgetSwirlReaction::textures)
        .Method("TriggerReaction", &WidgetSwirlReaction::TriggerReaction);
}

void WidgetSwirlReaction::EachFrame() {
    if (!widget) return;
    // Starting again each frame while the contact lasts keeps the share near zero, so the swirl
    // runs at full speed and fades only afterwards.
    if (const Contact contact = ContactWith(widget); contact.wentDown || contact.heldAfterClick) Begin();
    const std::optional<float> share = Advance();
    if (!share) return;

    const float step = Speed * Strength(*share) * Time::Delta();
    if (!rotateTextures) {
        transform().SetLocalEulerAngles(transform().LocalEulerAngles() + Vector3(0, 0, step));
    } else if (!textures.empty()) {
        texturePhase = Repeat(texturePhase + step, 1);
        // Phase 0.6 with four textures gives 2.4, so index 2. The remainder below catches a phase
        // that rounds up to 1.
        const auto frame = static_cast<size_t>(FloorToInt(texturePhase * static_cast<float>(textures.size())));
        GetComponent<Renderer>()->OwnMaterial()->SetMainTexture(textures[frame % textures.size()]);
    }
}

void WidgetWobbleReaction::Describe(Type<WidgetWobbleReaction>& type) {
    type.Base<WidgetReaction>()
        .Field("Cycles", &WidgetWobbleReaction::Cycles)
        .Field("Amplitude", &WidgetWobbleReaction::Amplitude)
        .Field("ExtraScale", &WidgetWobbleReaction::ExtraScale)
        .Field("Locked", &WidgetWobbleReaction::Locked)
        .Field("ReactToClickOnly", &WidgetWobbleReaction::ReactToClickOnly)
        .Method("TriggerReaction", &WidgetWobbleReaction::TriggerReaction);
}

void WidgetWobbleReaction::WhenStarted() {
    WidgetReaction::WhenStarted();
    // Kept because EachFrame writes over the widget's scale; stretching from this one keeps the
    // wobbles from building up.
    if (widget) initialScale = widget->NormalizationScale;
}

void WidgetWobbleReaction::TriggerReaction() {
    if (Locked || Time::Now() - startTime <= RefractoryTime * Duration) return;
    Begin();
    reactionStarted = true;
}

bool WidgetWobbleReaction::IsPressed() const {
    const Contact contact = ContactWith(widget);
    return contact.wentDown || (ReactToClickOnly ? contact.heldAfterClick : contact.slidOn);
}

void WidgetWobbleReaction::EachFrame() {
    if (!widget) return;
    reactionStarted = false;
    if (IsPressed()) TriggerReaction();

    float stretch = 0;
    if (const std::optional<float> share = Advance()) {
        // Starts at the crest of the sine and ends on a zero: with 5 Cycles the angle runs from
        // 0.5 Pi to 6 Pi. At the default Amplitude the widget begins 1.125 times as wide and 0.875
        // times as high.
        stretch = Amplitude * Strength(*share) * std::sin((*share * (static_cast<float>(Cycles) + 0.5f) + 0.5f) * Pi);
    }
    widget->NormalizationScale = initialScale * ExtraScale * Vector2(1 + stretch, 1 - stretch);
}

}  // namespace Tavo::ToolKit
