/*
 * Starts real processes and gives them surroundings that the tests can watch: a virtual X server
 * with a mouse, and folders that stand in for the user's own. Program forks, redirects the output
 * to a file and reaps the child. Desktop builds on it, keeping the server as one Program and
 * running xdotool as another, and it reads pixels from the server's framebuffer file. Await polls
 * in real time for what other processes do, such as the server's report of its display.
 */
#include "journeys/desktop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/numbers.h"

namespace Tavo::Testing {
namespace {

using namespace std::chrono_literals;

// The limit for each call of Await, measured on the steady clock.
constexpr auto Patience = 120s;

/// The header of an XWD picture is a row of big-endian 32-bit numbers; a palette and the pixels follow it.
enum class XwdField : size_t { HeaderSize = 0, BytesPerLine = 12, PaletteEntries = 19 };
constexpr size_t XwdPaletteEntrySize = 12;

// Each entry serves both as the name of an environment variable and as the name of the folder that
// it is pointed to.
constexpr const char* Places[] = {"HOME",           "TMPDIR",        "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

/// Mesa's cache of compiled shaders. (The sound library's PulseAudio client also makes an empty folder, "pulse", in
/// XDG_RUNTIME_DIR.)
bool IsOfTheLibraries(const Path& file) { return file.string().starts_with("XDG_CACHE_HOME/mesa_shader_cache/"); }

// Field n starts at byte 4 * n, so BytesPerLine is read from bytes 48 to 51, and 00 00 05 00 there
// gives 1280. A picture that is too short makes at() throw.
size_t Read(const Bytes& picture, XwdField field) {
    size_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | picture.at(4 * static_cast<size_t>(field) + i);
    return value;
}

}  // namespace

Program::Program(std::vector<std::string> command, const Path& output) {
    // env applies leading NAME=value words and looks the program up in PATH, which execv does not
    // do.
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which must not change from here to execv.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // O_CLOEXEC closes this descriptor at execv, while the copies that dup2 makes stay open. Both
    // streams share one file position, so neither overwrites the other.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    process = fork();
    if (process == 0) {
        // The kernel kills the child when its parent dies, so even a test that crashes leaves no
        // process behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(file, stream);
        execv(arguments.front(), arguments.data());
        // Reached only if execv fails. _exit skips the exit handlers and the stream buffers
        // inherited from the test process, which exit would run and flush a second time.
        _exit(EXIT_FAILURE);
    }
    close(file);
    if (process < 0) throw std::runtime_error("No new process could be started");
}

Program::~Program() { AskToQuit(); }

bool Program::IsRunning() {
    // With WNOHANG, waitpid answers 0 while the child still runs. Otherwise the number is cleared,
    // because a reaped one may be given to another process, and `status` is kept for Wait.
    if (process != 0 && waitpid(process, &status, WNOHANG) != 0) process = 0;
    return process != 0;
}

int Program::Wait() {
    // Clearing the number first makes a repeated call answer the kept status instead of waiting
    // again.
    if (process != 0) waitpid(std::exchange(process, 0), &status, 0);
    return status;
}

int Program::AskToQuit() {
    if (process != 0) kill(process, SIGTERM);
    return Wait();
}

// The folder is declared before the server, so it exists when the server's command is built and is
// removed only after the server has ended. Display number and messages both land in server.txt,
// since descriptor 1 is the redirected output.
Desktop::Desktop(int width, int height)
    : height(height),
      server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder.Path(), "-screen", "0",
              fmt::format("{}x{}x24", width, height)},
             folder.Path() / "server.txt") {
    // When it is ready, the server prints the number of the free display that it took, on a line of its own.
    Await("Xvfb", [&] {
        std::istringstream printed(Files::ReadText(folder.Path() / "server.txt"));
        if (!server.IsRunning()) throw std::runtime_error("Xvfb did not start: " + printed.str());
        // Reaching the end of the text without a newline sets eof, and such a line is skipped
        // because it may be half written: "1" could still become "12".
        for (std::string line; std::getline(printed, line) && !printed.eof();) {
            if (ParseInt(line)) display = "DISPLAY=:" + line;
        }
        return !display.empty();
    });
}

Color32 Desktop::PixelAt(int x, int y) const {
    const Bytes picture = Files::ReadBytes(folder.Path() / "Xvfb_screen0");
    // The pixels follow the header and the palette: a header of 160 bytes and 256 entries put them
    // at 160 + 256 * 12 = 3232.
    const size_t pixels =
        Read(picture, XwdField::HeaderSize) + Read(picture, XwdField::PaletteEntries) * XwdPaletteEntrySize;
    // The picture's rows run from the top, so with a height of 240, y = 0 is row 239. A pixel
    // takes four bytes, blue first.
    const size_t blue = pixels + static_cast<size_t>(height - 1 - y) * Read(picture, XwdField::BytesPerLine) +
                        static_cast<size_t>(x) * 4;
    return {picture.at(blue + 2), picture.at(blue + 1), picture.at(blue), 0xff};
}

void Desktop::Drag(const std::vector<Vector2>& points, std::chrono::milliseconds rest) const {
    const std::string seconds = fmt::format("{}", std::chrono::duration<double>(rest).count());
    std::vector<std::string> command{display, "xdotool"};
    for (const Vector2& point : points) {
        // The "--" keeps a negative coordinate from being read as an option. The y is flipped,
        // since xdotool counts from the top.
        command.insert(command.end(), {"mousemove", "--", std::to_string(RoundToInt(point.x)),
                                       std::to_string(height - 1 - RoundToInt(point.y))});
        // Comparing addresses, not values, presses the button once even if the path returns to its
        // first point.
        if (&point == &points.front()) command.insert(command.end(), {"mousedown", "1"});
        command.insert(command.end(), {"sleep", seconds});
    }
    command.insert(command.end(), {"sleep", seconds, "mouseup", "1"});

    const Path output = folder.Path() / "mouse.txt";
    if (Program(command, output).Wait() != 0) throw std::runtime_error("xdotool failed: " + Files::ReadText(output));
}

// The condition is asked at least once, and the deadline is looked at only after a no. What the
// condition throws passes through, which is how Desktop reports a server that has ended.
void Await(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        std::this_thread::sleep_for(100ms);
    }
}

PlacesOutside::PlacesOutside() {
    for (const char* place : Places) std::filesystem::create_directory(folder.Path() / place);
}

std::vector<std::string> PlacesOutside::Environment() const {
    std::vector<std::string> settings;
    for (const char* place : Places) settings.push_back(fmt::format("{}={}", place, (folder.Path() / place).string()));
    return settings;
}

void PlacesOutside::Enter() const {
    for (const char* place : Places) setenv(place, (folder.Path() / place).c_str(), 1);
}

std::vector<std::string> PlacesOutside::StrayFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        const Path file = entry.path().lexically_relative(folder.Path());
        // The slash at the end keeps a neighbour such as "plimsy2" from counting as part of the
        // data folder.
        const bool isData = entry.path().string().starts_with(DataFolder().string() + "/");
        if (!entry.is_directory() && !isData && !IsOfTheLibraries(file)) files.push_back(file.string());
    }
    return files;
}

}  // namespace Tavo::Testing
