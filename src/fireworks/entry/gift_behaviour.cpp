/*
 * Plays a gift's entrance as a small state machine in which one number, `process`, is both the
 * phase and the progress within it. The phases are tested one after another in each frame, so when
 * one ends the next begins in the same frame. Flight, shaking and handing over each advance at a
 * speed of their own, and the last one raises giftIntroFinished.
 */
#include "fireworks/entry/gift_behaviour.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/instantiate.h"
#include "fireworks/tools/static_parameters.h"

namespace Tavo::Plimsy {
namespace {

constexpr std::string_view PathToExplosion = "FireworksModule/Gift Explosion";
constexpr Vector3 ExplosionOffset{0, 0, -500};
constexpr float Arrived = 1, Shaken = 2, Opened = 3, HandedOver = 4;

}  // namespace

void GiftBehaviour::Describe(Type<GiftBehaviour>& type) {
    type.Field("animation", &GiftBehaviour::animation)
        .Field("rays", &GiftBehaviour::rays)
        .Field("hideClip", &GiftBehaviour::hideClip)
        .Field("particleSystem", &GiftBehaviour::particleSystem)
        .Field("startPosition", &GiftBehaviour::startPosition)
        .Field("finishPosition", &GiftBehaviour::finishPosition)
        .Method("Play", &GiftBehaviour::Play)
        .Method("TryCreateParticle", &GiftBehaviour::TryCreateParticle);
}

void GiftBehaviour::Play() {
    active = true;
    process = 0;
    // Set at once, so the gift waits at its start while DelayToUpdate counts down.
    transform().SetPosition({startPosition, 0});
}

void GiftBehaviour::TryCreateParticle() {
    if (!std::exchange(particleStarted, true) && particleSystem) particleSystem->Play();
}

void GiftBehaviour::EachFrame() {
    if (!active) return;
    if (DelayToUpdate > 0) {
        --DelayToUpdate;
        return;
    }
    if (process < Arrived) Move();
    if (process >= Arrived && process < Opened) Shake();
    if (process >= Opened) HandOver();
    if (rays) rays->Rotate({0, 0, 1});
}

void GiftBehaviour::Move() {
    process += FireworksStaticParameters::GiftToBottomSpeed;
    TryCreateParticle();
    transform().SetPosition({Lerp(startPosition, finishPosition, process), transform().Position().z});
}

void GiftBehaviour::Shake() {
    process += FireworksStaticParameters::GiftAnimationSpeed;
    // The flag keeps the clip from starting over on each frame of the shaking.
    if (!std::exchange(shake, true)) animation->Play();
    if (process >= Shaken) Open();
}

void GiftBehaviour::Open() {
    // Skips the range from 2 to 3, so the shaking does not run again and HandOver begins in this
    // very frame.
    process = Opened;
    animation->Play(hideClip->Name());
    Instantiate(Resources::Load<SceneObject>(PathToExplosion),
                Placement{.position = transform().Position() + ExplosionOffset});
}

void GiftBehaviour::HandOver() {
    // At a speed of 0.25 this takes four frames, from 3.25 to 4, the first being the one that
    // opened the gift.
    process += FireworksStaticParameters::StartCharacterSpeed;
    if (process < HandedOver) return;
    // Cleared before the event, so a handler may call Play again.
    active = false;
    giftIntroFinished(*this);
}

}  // namespace Tavo::Plimsy
