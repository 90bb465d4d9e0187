/*
 * Draws a full-screen colour quad in the immediate-mode GUI and moves its opacity over time.
 * BeginFade sets up the state, and each GUI pass then counts the time down, steps the alpha and
 * draws. The pass in which the time runs out also ends the fade, runs the callback and switches
 * the canvas off.
 */
#include "interaction/windows/fading_manager.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/gui/gui.h"

namespace Tavo::ToolKit {

void FadingManager::Describe(Type<FadingManager>& type) { type.Field("faderCanvas", &FadingManager::faderCanvas); }

void FadingManager::WhenCreated() { ShowCanvas(isFading); }

void FadingManager::BeginFade(int newDirection, float fadingTime, Color newColor, Action newCallback) {
    callback = std::move(newCallback);
    direction = newDirection;
    color = newColor;
    tickTime = fadingTime;
    // Alpha per second: a fade of 0.5 s gives 2. A time of zero or less gives Infinity, which
    // AdvanceAlpha turns into one full step.
    speed = fadingTime > 0 ? 1 / fadingTime : Infinity;
    isFading = isDraw = true;
    ShowCanvas(true);
}

void FadingManager::EachGuiPass() {
    if (!isDraw) return;
    // Read before EndFade can clear the flag, so the last pass still steps the alpha and draws
    // with it.
    const bool fading = isFading;
    if (fading) {
        tickTime -= Time::Delta();
        if (tickTime <= 0) EndFade();
        AdvanceAlpha();
    }
    Gui::Settings().depth = DrawDepth;
    Gui::Settings().color = fading ? color.WithAlpha(alpha) : color;
    Gui::DrawTexture(Rect::FromPositionSize({}, Screen::Size()), Texture2D::White());
}

// A fade that the callback begins runs on, but without its own callback and without the canvas.
void FadingManager::EndFade() {
    isFading = false;
    isDraw = direction > 0;
    if (const Action finished = std::exchange(callback, nullptr)) Guarded(finished);
    callback = nullptr;
    ShowCanvas(false);
}

void FadingManager::AdvanceAlpha() {
    const float step = speed == Infinity ? 1 : speed * Time::Delta();
    alpha = Clamp01(alpha + step * static_cast<float>(direction));
}

void FadingManager::ShowCanvas(bool shown) {
    if (faderCanvas) faderCanvas->SetActive(shown);
}

}  // namespace Tavo::ToolKit
