#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tavo {
class ClipPlayer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Brings the drawn character from one place and scale to another.
class DrawCharacterController : public Component {
public:
    static void Describe(Type<DrawCharacterController>& type);

    void PlayIdle();
    void StopIdle();
    /// Starts the move.
    void Play();
    /// Swaps the ends of the move.
    void InvertTarget();
    /// Puts a new object between this one and its parent, and makes that the one that is moved.
    void CreateCharacterParent();

    Ref<ClipPlayer> Animation;
    std::string AnimationIdle;
    /// Progress a frame.
    float moveSpeed = 0;

private:
    void EachFrame() override;

    Ref<Transform> character;
    Vector2 startPosition{0};
    Vector2 finishPosition{0};
    float startScale = 0;
    float finishScale = 0;
    float process = 0;
    bool active = false;
};

}  // namespace Tavo::Plimsy
