/*
 * Fades the screen by drawing a coloured quad at the end of each frame from a routine. RunFade
 * moves the alpha, and MarkViewMode flags the app's view mode as fading while it runs, if the fade
 * asks for that. A routine that is stopped early never reaches its own clearing line, so Fade and
 * WhenDisabled see to the flag themselves.
 */
#include "visual_toolkit/fader/screen_fader.h"

#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {

void SetFadingView(const Ref<AppState>& appState, bool fading) {
    if (!appState) return;
    const VornAppUIViewMode views = appState->UIViewMode();
    appState->SetUIViewMode(fading ? views | VornAppUIViewMode::FadingView : views & ~VornAppUIViewMode::FadingView);
}

void VnScreenFader::Describe(Type<VnScreenFader>& type) { type.Field("Fading", &VnScreenFader::Fading); }

void VnScreenFader::WhenCreated() {
    material = Material::Create("Sprites/Default");
    material->SetMainTexture(Texture2D::White());
    material->SetTexture("_AlphaTex", Texture2D::White());
    appState = AppState::Instance();
}

void VnScreenFader::WhenDisabled() {
    StopAllRoutines();
    MarkViewMode(false);
}

void VnScreenFader::Fade(const FadingParams& fadingParams) {
    StopAllRoutines();
    // The new fade would never clear the mark of one that it cuts short.
    if (markIsSet && !fadingParams.isAutoSetUIViewMode) MarkViewMode(false);

    // Replaced only now, because MarkViewMode goes by the fade held here: the old one above, the
    // new one below.
    Fading = fadingParams.ShallowCopy();
    MarkViewMode(true);
    startTime = Time::Now();
    endTime = startTime + Fading.duration;
    duration = endTime - startTime;
    StartRoutine(RunFade());
}

void VnScreenFader::DrawFullscreenQuad(Color color) {
    if (color.a <= 0) return;
    constexpr Rect UnitSquare{0, 0, 1, 1};
    material->SetColor(color);
    const ScopedView view(View::Of({}, UnitSquare));
    Immediate::Rectangle({.material = material.Get(), .pass = 0}, UnitSquare);
}

Routine VnScreenFader::RunFade() {
    using enum VornAppFadingMode;
    const bool halts = Fading.mode == In || Fading.mode == Out;
    const bool covers = Fading.mode == Out || Fading.mode == OutContinued;
    const float from = covers ? 0 : Fading.color.a;
    const float to = covers ? Fading.color.a : 0;
    Color color = Fading.color;

    // Draws before testing the time, so even a fade of no duration shows its final alpha for one
    // frame.
    do {
        co_await EndOfFrame();
        // For Out with alpha 0.8 over 2 seconds, the progress after 0.5 seconds is 0.25 and the
        // alpha 0.2.
        color.a = Lerp(from, to, Progress());
        DrawFullscreenQuad(color);
    } while (Time::Now() < endTime);
    MarkViewMode(false);

    if (halts) co_return;
    // The last colour is drawn anew each frame until another fade or disabling stops the routine.
    while (true) {
        co_await EndOfFrame();
        DrawFullscreenQuad(color);
    }
}

float VnScreenFader::Progress() const { return duration > 0 ? (Time::Now() - startTime) / duration : 1; }

void VnScreenFader::MarkViewMode(bool fading) {
    if (!Fading.isAutoSetUIViewMode) return;
    markIsSet = fading;
    SetFadingView(appState, fading);
}

}  // namespace Tavo::ToolKit
