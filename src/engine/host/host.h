#pragma once

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/scene/scenes.h"

namespace Tavo {

class AudioOutput;
class DebugConsole;
class EventPump;
class Device;
class Presenter;

/// Where the picture goes.
enum class Display { None, Offscreen, Window };

/// How one run of the app is set up.
struct HostOptions {
    ApplicationInfo application;
    Display display = Display::Window;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool tv = false;
    /// Instead of the desktop.
    std::shared_ptr<Device> device;
};

/// Owns the engine's systems for one run, and steps them frame by frame. The floors must be registered first.
class Host {
public:
    /// Opens the devices. Throws, with a message for the user, when content, data folder or display are not to be had.
    explicit Host(HostOptions hostOptions);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Runs the start-up hooks and the project context, and loads the first scene.
    void Start(SceneList scenes);
    /// One frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);
    /// Frames at the target rate, until a quit is asked for.
    void RunUntilQuit();
    /// Tells everyone, destroys everything in order and closes the devices. Harmless twice.
    void Quit();

private:
    void OpenDisplay();
    void ReadInput();
    void StepLogic();
    void StepAnimation();
    void Draw();
    void FinishFrame();

    HostOptions options;
    /// Null without a display.
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<EventPump> events;
    std::unique_ptr<AudioOutput> audio;
    /// Only in a development run.
    std::unique_ptr<DebugConsole> console;
    bool hasQuit = false;
};

}  // namespace Tavo
