/*
 * Polls, once a frame, the fields that the clip writes, and turns them into an event at the end
 * and calls to the look.
 */
#include "fireworks/authored/fireworks_animator_sender.h"

#include "fireworks/authored/visual_package.h"

namespace Tavo::Plimsy {

void FireworksAnimatorSender::StateParticle::Describe(Type<StateParticle>& type) {
    type.Field("id", &StateParticle::id).Field("anchor", &StateParticle::anchor);
}

void FireworksAnimatorSender::Describe(Type<FireworksAnimatorSender>& type) {
    type.Field("State", &FireworksAnimatorSender::State)
        .Field("AnimationFinished", &FireworksAnimatorSender::AnimationFinished)
        .Field("ParticleStatesAnchor", &FireworksAnimatorSender::ParticleStatesAnchor);
}

void FireworksAnimatorSender::EachFrame() {
    // Clearing the flag while reading it sends the event once per setting, even without a look.
    if (std::exchange(AnimationFinished, false)) Fininished(*this);
    if (!visualPackage || State == currentState) return;
    // Remembered even when no entry fits, so 2, -1, 2 plays entry 2 twice.
    currentState = State;
    if (State < 0 || State >= std::ssize(ParticleStatesAnchor)) return;
    const auto& [id, anchor] = ParticleStatesAnchor[State];
    visualPackage->SetState(id, anchor);
}

}  // namespace Tavo::Plimsy
