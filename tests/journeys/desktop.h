#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "support/temporary_folder.h"

namespace Tavo::Testing {

/// A running program, which cannot outlive this object or this process.
class Program {
public:
    /// The command is that of env(1), so it may begin with NAME=value. All that the program prints goes to `output`.
    Program(std::vector<std::string> command, const Path& output);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool IsRunning();
    /// Both answer the status of wait(2), which is 0 for success.
    int Wait();
    int AskToQuit();

private:
    pid_t process = 0;
    int status = -1;
};

/// An X server without a monitor (Xvfb), and its mouse (xdotool). Positions are pixels from the bottom left.
class Desktop {
public:
    Desktop(int width, int height);

    /// The NAME=value that brings a program here.
    const std::string& Display() const { return display; }
    Color32 PixelAt(int x, int y) const;
    /// Holds the left button along the points, resting on each.
    void Drag(const std::vector<Vector2>& points, std::chrono::milliseconds rest) const;

private:
    TemporaryFolder folder;
    int height;
    Program server;
    std::string display;
};

/// Empty folders in place of the home folder, the temporary folder and the XDG folders, where a program might put
/// things of its own.
class PlacesOutside {
public:
    PlacesOutside();

    /// NAME=value for each.
    std::vector<std::string> Environment() const;
    /// Points this process at them.
    void Enter() const;
    /// Where the app keeps its data when it is not told.
    Path DataFolder() const { return folder.Path() / "XDG_DATA_HOME/plimsy"; }
    /// The files there, outside the data folder, apart from what the libraries below the app write whoever runs them.
    std::vector<std::string> StrayFiles() const;

private:
    TemporaryFolder folder;
};

/// Asks again and again in real time, and throws when the answer stays no.
void Await(std::string_view what, const std::function<bool()>& condition);

}  // namespace Tavo::Testing
