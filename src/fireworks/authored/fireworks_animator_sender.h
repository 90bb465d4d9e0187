#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo::Plimsy {

class VisualPackage;

/// Passes on what the character's clip keys in its fields: the effects that it asks for, and its end.
class FireworksAnimatorSender : public Component {
public:
    /// An effect of the look, and where on the character it plays.
    struct StateParticle {
        static void Describe(Type<StateParticle>& type);

        int id = 0;
        Ref<Transform> anchor;
    };

    static void Describe(Type<FireworksAnimatorSender>& type);

    /// Each change plays that entry of `ParticleStatesAnchor`, if there is one.
    int State = NoState;
    bool AnimationFinished = false;
    std::vector<StateParticle> ParticleStatesAnchor;
    Ref<VisualPackage> visualPackage;

    ShowEvent Fininished;

private:
    static constexpr int NoState = -1;

    void WhenCreated() override { State = currentState = NoState; }
    void EachFrame() override;

    int currentState = NoState;
};

}  // namespace Tavo::Plimsy
