#pragma once

#include <optional>

#include "engine/core/files.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"

namespace Tavo {

/// Gives the engine a window to draw into for as long as it lives. Without one the engine runs and draws nothing.
class Presenter {
public:
    /// `samples` smooths the edges of triangles on the screen; left open, it is on unless the renderer is software.
    explicit Presenter(const WindowOptions& options, std::optional<int> samples = {});
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    /// Shows the screen's picture in the window. The last step of a frame.
    void Present();

private:
    SystemWindow window;
};

/// The screen as drawn so far, opaque: between frames, the last frame. Black without a presenter.
Picture CaptureScreen();

/// Writes the screen's picture as a PNG file.
void SaveScreenshot(const Path& file);

}  // namespace Tavo
