/*
 * Gives the app's states their shared transitions: fading in, fading out and offering a rating.
 * BeginFadeIn starts the fade and returns, so a state can do other work before it awaits
 * WaitForFadeIn; the routines wait frame by frame.
 */
#include "app_flow/states/base_state.h"

#include <memory>

#include "app_flow/managers/rate_app_manager.h"
#include "engine/core/heap.h"
#include "engine/render/texture.h"
#include "interaction/windows/fading_manager.h"

namespace Tavo::Plimsy {

void BaseState::BeginFadeIn(Color from) {
    // The last screen's pictures make room before the new one's are decoded.
    Texture2D::ReleaseIdle(0);
    Heap::Shrink();
    // The direction -1 fades in; FadeOut passes +1.
    fadingManager->BeginFade(-1, FadingTime, from);
}

// Also ends once an exit is in progress, so leaving need not wait for the fade.
Routine BaseState::WaitForFadeIn() {
    while (fadingManager->IsFading() && !exitInProgress) co_await NextFrame();
}

Routine BaseState::FadeOut(Color to) {
    fadingManager->BeginFade(+1, FadingTime, to);
    while (fadingManager->IsFading()) co_await NextFrame();
}

Routine BaseState::OfferRating(Ref<IRateAppManager> rateAppManager) {
    // Shared with the callback, so the flag still exists if the rating closes after this routine
    // is gone.
    const auto closed = std::make_shared<bool>(false);
    rateAppManager->TryShowRate([closed] { *closed = true; });
    while (!*closed) co_await NextFrame();
}

}  // namespace Tavo::Plimsy
