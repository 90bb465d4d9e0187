#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/poser.h"
#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace Tavo {

/// Base of the components that play clips. While enabled they advance once a frame, after routines and tweens.
class Animated : public Component {
public:
    /// For the host.
    static void AdvanceAll(float seconds);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// How far a clip's time moves in a frame. Finite at any speed, since "at once" is asked for with an infinite one.
    static float TimeStep(float seconds, float speed);
    static void SendEvents(const Ref<AnimationClip>& clip, const Ref<Transform>& root, const PlayedSpan& span);

    Poser poser;

private:
    virtual void Advance(float seconds) = 0;

    ListSlot slot;
};

}  // namespace Tavo
