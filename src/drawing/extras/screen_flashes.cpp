/*
 * Covers the screen with a colour whose strength follows the clock, for scene changes and for a
 * shutter effect. BeginFlash notes the start, against which Progress and IsOver measure, and
 * DrawFlash paints one frame's cover, so it has to be called again for every frame. SceneFader
 * does that from a routine at the end of each frame, Screenshotter after its camera has rendered.
 */
#include "drawing/extras/screen_flashes.h"

#include "drawing/contour/contour_drawable.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"

namespace Tavo::ToolKit {

void ScreenFlash::Describe(Type<ScreenFlash>& type) {
    type.Field("flash_duration", &ScreenFlash::flash_duration)
        .Field("flash_color", &ScreenFlash::flash_color)
        .Field("flash_sound", &ScreenFlash::flash_sound)
        .Field("flash_shader", &ScreenFlash::flash_shader)
        .Field("flash_material", &ScreenFlash::flash_material);
}

// A duration of 0 or less counts as finished, which also avoids dividing by zero.
float ScreenFlash::Progress() const {
    return flash_duration > 0 ? Clamp01((Time::Now() - flashStart) / flash_duration) : 1;
}

void ScreenFlash::DrawFlash(float strength) {
    if (strength <= 0) return;
    // The material is made once and kept, so a later change of flash_shader has no effect. A
    // material that was set beforehand has its colour overwritten below.
    if (!flash_material) {
        flash_material = RuntimeAssets::MarkGC(
            New<Material>(flash_shader ? flash_shader : Shader::Find("Unlit/TintedTextureShader")));
    }
    flash_material->SetColor(flash_color.WithAlpha(flash_color.a * strength));
    Immediate::Cover(Texture2D::White(), flash_material);
}

// SceneFader

void SceneFader::Describe(Type<SceneFader>& type) {
    type.Base<ScreenFlash>()
        .Field("levelID", &SceneFader::levelID)
        .Field("direction", &SceneFader::direction)
        .Field("fade_sounds", &SceneFader::fade_sounds)
        .Method("LoadScene", &SceneFader::LoadScene);
}

void SceneFader::WhenStarted() {
    Resources::UnloadUnusedAssets();
    direction != 0 ? LoadScene(levelID) : StartFlash(-1);
}

void SceneFader::LoadScene(int sceneIndex) {
    if (sceneIndex >= 0) levelID = sceneIndex;
    if (flash_sound) Audio::PlaySound(flash_sound);
    StartFlash(1);
    // The sounds fade over the same time as the picture, so both end together.
    if (fade_sounds) AudioController::FadeAll(flash_duration, 0);
}

// A running routine picks up the new direction and start time by itself. Calling LoadScene during
// a fade-in thus turns it round, without a second routine drawing over the first.
void SceneFader::StartFlash(int newDirection) {
    direction = newDirection;
    BeginFlash();
    if (!flashing.IsRunning()) flashing = StartRoutine(FadeUpdate());
}

Routine SceneFader::FadeUpdate() {
    do {
        co_await EndOfFrame();
        DrawFlash(direction < 0 ? 1 - Progress() : Progress());
    } while (!IsOver());
    // The end is checked after drawing, so a flash out has reached full cover before the load. The
    // direction is back at 0 by the time the load begins.
    if (std::exchange(direction, 0) > 0) LoadLevelAndCleanup(levelID, true, true);
}

void SceneFader::LoadLevelAndCleanup(int sceneIndex, bool pre, bool post) {
    if (pre) {
        // Zones are disposed of before the collection, so that it runs when they have let go of
        // their assets.
        ManualCleanup();
        RuntimeAssets::GCCollect();
    }
    if (sceneIndex >= 0) Scenes::Load(sceneIndex);
    if (post) {
        RuntimeAssets::GCCollect();
        Resources::UnloadUnusedAssets();
    }
}

void SceneFader::ManualCleanup() {
    for (const Ref<ContourDrawable>& zone : FindComponents<ContourDrawable>(true)) {
        zone->Dispose(false);
        Destroy(zone->sceneObject());
    }
}

// Screenshotter

void Screenshotter::Describe(Type<Screenshotter>& type) {
    type.Base<ScreenFlash>().Field("flash_min_frames", &Screenshotter::flash_min_frames);
}

// Needs a camera on the same object. Its clip planes are kept because AfterRender writes them at
// every render, which also undoes changes made to them elsewhere.
void Screenshotter::WhenStarted() {
    cam = GetComponent<Camera>();
    nearClipPlane = cam->NearClip();
    farClipPlane = cam->FarClip();
}

void Screenshotter::GrabFrame(std::string file, bool ensureDirs) {
    path = std::move(file);
    ensure_dirs = ensureDirs;
    grab = true;
}

void Screenshotter::AfterRender() {
    if (!cam) return;
    // Clears the request while reading it, so several calls of GrabFrame before one render make a
    // single flash.
    if (std::exchange(grab, false)) {
        if (flash_sound) Audio::PlaySound(flash_sound);
        BeginFlash();
        isFlashing = true;
        blankFramesLeft = flash_min_frames;
    }
    isFlashing = isFlashing && !IsOver();

    // A camera that sees only a sliver in front of it draws nothing.
    const bool blanks = blankFramesLeft > 0;
    // The planes take effect at the next render. With flash_min_frames at 2, this call and the
    // next set the sliver, two renders come out blank, and the third call restores the planes.
    if (blanks) --blankFramesLeft;
    cam->SetNearClip(blanks ? 0.01f : nearClipPlane);
    cam->SetFarClip(blanks ? 0.02f : farClipPlane);
    // Full cover during the blank frames, whatever the clock says. The fade has been running since
    // the grab, so 0.05 seconds into 0.15 the strength is about 0.67.
    DrawFlash(blanks ? 1 : isFlashing ? 1 - Progress() : 0);
}

}  // namespace Tavo::ToolKit
