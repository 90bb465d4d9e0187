#pragma once

#include "engine/scene/component.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo {
class AnimationClip;
class ClipPlayer;
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// An intro: a gift flies in, shakes and bursts.
class GiftBehaviour : public Component {
public:
    static void Describe(Type<GiftBehaviour>& type);

    void Play();
    /// Plays the particles, the first time only.
    void TryCreateParticle();

    /// Frames for which the intro is held back.
    int DelayToUpdate = 0;
    ShowEvent giftIntroFinished;

private:
    void EachFrame() override;
    void Move();
    void Shake();
    void Open();
    void HandOver();

    /// Its default clip is the shake.
    Ref<ClipPlayer> animation;
    Ref<Transform> rays;
    Ref<AnimationClip> hideClip;
    Ref<ParticleSystem> particleSystem;
    Vector2 startPosition{0};
    Vector2 finishPosition{0};

    /// From 0 to 1 it moves, up to 2 it shakes, and from 3 to 4 it hands over.
    float process = 0;
    bool active = false;
    bool shake = false;
    bool particleStarted = false;
};

}  // namespace Tavo::Plimsy
