#pragma once

#include <string>

#include "engine/render/camera.h"

namespace Tavo {
class AudioClip;
class Material;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// Base of the components that cover the screen with a flash of colour.
class ScreenFlash : public Component {
public:
    static void Describe(Type<ScreenFlash>& type);

    /// In seconds.
    float flash_duration = 0.2f;
    Color flash_color = Colors::White;
    Ref<AudioClip> flash_sound;
    /// "Unlit/TintedTextureShader" unless set.
    Ref<Shader> flash_shader;
    Ref<Material> flash_material;

protected:
    void BeginFlash() { flashStart = Time::Now(); }
    /// From 0 at the start to 1 at the end.
    float Progress() const;
    bool IsOver() const { return Time::Now() - flashStart > flash_duration; }
    /// Covers the current view.
    void DrawFlash(float strength);

private:
    float flashStart = 0;
};

/// Fades its scene in from a colour; or flashes out, frees all that drawing made, and loads another scene.
class SceneFader : public ScreenFlash {
public:
    static void Describe(Type<SceneFader>& type);

    /// Cleans up before the load with `pre` and after it with `post`. A negative index loads nothing.
    static void LoadLevelAndCleanup(int sceneIndex, bool pre, bool post);
    /// Disposes and destroys every zone, also inactive ones.
    static void ManualCleanup();

    /// A negative index keeps `levelID`.
    void LoadScene(int sceneIndex);

    int levelID = 0;
    /// 1 flashing out, -1 fading in, 0 idle. Any but 0 at the start flashes out at once.
    int direction = 0;
    bool fade_sounds = true;

private:
    void WhenStarted() override;
    void StartFlash(int newDirection);
    Routine FadeUpdate();

    RoutineHandle flashing;
};

/// Plays a camera shutter on its camera: a sound, a few blank frames and a fading colour. It takes no picture.
class Screenshotter : public ScreenFlash, public ICameraListener {
public:
    Screenshotter() { flash_duration = 0.15f; }
    static void Describe(Type<Screenshotter>& type);

    /// Nothing is ever being encoded.
    static int ScreenshotEncodingState() { return 0; }
    static void ScreenshotEncode() {}

    /// The flash starts after the next render. The arguments are only stored.
    void GrabFrame(std::string file, bool ensureDirs);

    std::string path;
    bool ensure_dirs = false;
    int flash_min_frames = 2;

private:
    void WhenStarted() override;
    void AfterRender() override;

    Ref<Camera> cam;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    int blankFramesLeft = 0;
    bool grab = false;
    bool isFlashing = false;
};

}  // namespace Tavo::ToolKit
