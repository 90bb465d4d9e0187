/*
 * Wobbles a button by scaling its object, and plays the clip that shows a selection. The pointer
 * handlers only stamp a start time; EachFrameLate works out the pose from the time that has passed
 * since, and ends the wobble. Each pose is a multiple of the scale that WhenStarted recorded. In
 * MyWobbleReaction, the selected flag keeps a repeated DoTouch or Unselect from restarting the
 * clip.
 */
#include "legacy_app/buttons/wobble_reaction.h"

#include <cmath>

#include "engine/core/time.h"
#include "interaction/audio/audio.h"

namespace Tavo::Plimsy {

void DUIWobbleReaction::Describe(Type<DUIWobbleReaction>& type) {
    type.Field("duration", &DUIWobbleReaction::duration)
        .Field("Cycles", &DUIWobbleReaction::Cycles)
        .Field("PowerDecay", &DUIWobbleReaction::PowerDecay)
        .Field("Amplitude", &DUIWobbleReaction::Amplitude)
        .Field("RefractoryTime", &DUIWobbleReaction::RefractoryTime)
        .Field("canReact", &DUIWobbleReaction::canReact)
        .Field("reactToClickOnly", &DUIWobbleReaction::reactToClickOnly)
        .Field("haveSoundEffect", &DUIWobbleReaction::haveSoundEffect)
        .Field("haveBounceEffect", &DUIWobbleReaction::haveBounceEffect)
        .Method("OnMouseDownMT", &DUIWobbleReaction::OnMouseDownMT)
        .Method("OnMouseEnterMT", &DUIWobbleReaction::OnMouseEnterMT)
        .Method("EmulateTouch", &DUIWobbleReaction::EmulateTouch)
        .Method("DoTouch", &DUIWobbleReaction::DoTouch);
}

void DUIWobbleReaction::WhenStarted() {
    scale = transform().LocalScale();
    DoStart();
}

void DUIWobbleReaction::OnMouseDownMT() {
    if (!canReact) return;
    if (haveBounceEffect) startWobbleReaction();
    if (haveSoundEffect) Audio::PlayClick();
}

void DUIWobbleReaction::OnMouseEnterMT() {
    if (!reactToClickOnly && canReact && haveBounceEffect) startWobbleReaction();
}

void DUIWobbleReaction::startWobbleReaction() {
    // With the defaults, a start within 0.25 s of the last one is dropped. The first start passes
    // because startTime begins at minus infinity.
    if (Time::Now() - startTime <= RefractoryTime * duration) return;
    // A restart cuts the running wobble short, so the old one gets its DoAfterTouch here.
    if (isReacting) DoAfterTouch();
    isReacting = true;
    startTime = Time::Now();
}

void DUIWobbleReaction::stopWobbleReaction() {
    isReacting = false;
    DoAfterTouch();
}

void DUIWobbleReaction::EachFrameLate() {
    const float progress = (Time::Now() - startTime) / duration;
    // The negated test also ends the wobble when progress is not a number, as 0 / 0 gives with a
    // zero duration.
    if (isReacting && !(progress < 1)) stopWobbleReaction();

    float stretch = 0;
    if (isReacting) {
        // The sine starts at its peak, so a press shows at once: with Amplitude 0.125 the scale
        // jumps to 1.125 by 0.875. With 5 Cycles the angle runs from half Pi to 6 Pi, where the
        // wave is zero.
        const float wave = std::sin(Pi * (progress * (static_cast<float>(Cycles) + 0.5f) + 0.5f));
        stretch = Amplitude * (1 - std::pow(progress, PowerDecay)) * wave;
    }
    // Written at rest too, so a scale that other code sets on this object does not last.
    transform().SetLocalScale(scale * Vector3(1 + stretch, 1 - stretch, 1));
    DoLateUpdate();
}

void MyWobbleReaction::Describe(Type<MyWobbleReaction>& type) {
    type.Base<DUIWobbleReaction>()
        .Field("selected", &MyWobbleReaction::selected)
        .Field("btnType", &MyWobbleReaction::btnType)
        .Field("isAnimNeedToPlay", &MyWobbleReaction::isAnimNeedToPlay)
        .Field("color", &MyWobbleReaction::color)
        .Field("nameOfSound", &MyWobbleReaction::nameOfSound)
        .Method("Unselect", &MyWobbleReaction::Unselect);
}

void MyWobbleReaction::DoTouch() {
    if (selected) return;
    selected = true;
    PlaySelectionClip(SelectionPlayer(), 1);
}

void MyWobbleReaction::Unselect() {
    if (!selected) return;
    selected = false;

    const Ref<ClipPlayer> player = SelectionPlayer();
    const Ref<ClipState> state = player ? player->DefaultState() : nullptr;
    if (!state) return;
    // A clip caught halfway turns back from where it is; one at its start or its end is played
    // back from the end.
    const bool isUnderWay = state->Time() > 0 && state->Time() < state->Length();
    PlaySelectionClip(player, -1, isUnderWay ? state->Time() : state->Length());
}

void PlaySelectionClip(const Ref<ClipPlayer>& player, float speed, std::optional<float> time) {
    const Ref<ClipState> state = player ? player->DefaultState() : nullptr;
    if (!state) return;
    state->SetSpeed(speed);
    if (time) state->SetTime(*time);
    player->Play();
}

}  // namespace Tavo::Plimsy
