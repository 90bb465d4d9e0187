#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class AnimationClip;
class ClipPlayer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Dresses the pop-up that announces the fireworks: over and over, a character moves, a firework bursts and the button
/// bounces.
class FireworkPopUpMenu : public Component {
public:
    static void Describe(Type<FireworkPopUpMenu>& type);

private:
    void WhenStarted() override { StartRoutine(PlayRounds()); }

    Routine PlayRounds();
    Routine Explode();
    Routine BounceButton();

    /// Seconds from one round to the next.
    float delayTime = 0;
    Ref<SceneObject> explosionTemplate;
    Ref<Transform> explosionParent;
    Ref<ClipPlayer> characterAnimation;
    /// Names the character's clip.
    Ref<AnimationClip> animation;
    Ref<ClipPlayer> buttonAnimation;
};

}  // namespace Tavo::Plimsy
