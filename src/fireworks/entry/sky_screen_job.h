#pragma once

#include "fireworks/tools/show_contracts.h"

namespace Tavo {
class SpriteRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Fades the night sky in behind the character, and out again. Without a sky every fade ends on its first step.
class SkyScreenJob : public IUpdate {
public:
    /// Makes the sky, transparent.
    SkyScreenJob();

    void SetAlphaToImage(float alpha);
    /// Starts a fade.
    void SetAlphaDynamic(float alpha);
    void Update() override;
    /// Destroys the sky.
    void Clear();

    /// The share of the remaining way that a fade covers each frame.
    float SkyFadeSpeed = 0;
    /// Runs at the end of every fade, and may start the next.
    Action InvokeWhenProcessFinished;

private:
    Ref<SpriteRenderer> spriteRenderer;
    bool active = false;
    float targetAlpha = 0;
};

}  // namespace Tavo::Plimsy
