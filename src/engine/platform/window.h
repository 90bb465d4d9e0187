#pragma once

#include <memory>
#include <string>

#include "engine/platform/screen.h"

namespace Tavo {

/// How the app's window is opened.
struct WindowOptions {
    std::string title{};
    /// Becomes the screen's size. A full-screen window keeps this height and takes the display's shape.
    Resolution size{1280, 720};
    bool fullscreen = false;
    /// Draws without a display, for tests.
    bool offscreen = false;
};

/// The app's one window, with an OpenGL ES 3 context that is current for as long as it lives.
class SystemWindow {
public:
    /// Opens the window and configures Screen. Throws, with one clear line, when there is no display or no context.
    explicit SystemWindow(const WindowOptions& options);
    ~SystemWindow();

    /// False when nobody can see the window, so that presenting may be skipped.
    bool IsVisible() const;

    /// The size of the window's picture buffer.
    Resolution PixelSize() const;

    /// Hands the window's present size to Screen, and Screen's sleep timeout to the system. Call once a frame.
    void Synchronize();

    /// Shows what was drawn into the window's picture buffer.
    void Swap();

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    bool offscreen;
};

}  // namespace Tavo
