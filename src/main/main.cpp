/*
 * Turns the command line into the host's options, then loads the chosen scene list and runs it
 * until the host quits. Run works in a fixed order: defaults, parsing, checks, registration, host.
 * Errors travel as exceptions to main, which prints them and returns a failure code, so the
 * helpers need no error results of their own.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "engine/core/numbers.h"
#include "engine/core/terminal.h"
#include "engine/host/host.h"
#include "legacy_app/register.h"

namespace {

using namespace Tavo;

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

Path DefaultDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME; without HOME the current
    // folder is the base.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / "plimsy";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/plimsy";
}

/// The build puts the content beside the program.
Path ContentFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"; }

void ReadSize(std::string_view text, HostOptions& options) {
    const size_t cross = text.find('x');
    const auto width = ParseInt(text.substr(0, cross));
    // Without an x the whole text is read as the width and the height stays empty, so the size is
    // refused.
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseInt(text.substr(cross + 1));
    // An empty optional compares as less than any number, so a side that could not be read fails
    // the lower bound.
    const auto fits = [](std::optional<int> side) { return side >= SmallestSide && side <= LargestSide; };
    if (!fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", SmallestSide, LargestSide));
    }
    // Written after both sides have passed, so a refused size leaves the options as they were.
    options.width = *width;
    options.height = *height;
}

int Run(int argc, char** argv) {
    HostOptions options{.application = {.version = PLIMSY_VERSION, .contentFolder = ContentFolder()}};
    std::string dataFolder = DefaultDataFolder();
    std::string sceneList = "app";

    CLI::App command("Plimsy: trace a character, and watch it come alive.", "plimsy");
    // capture_default_str copies the variable's present value into the help text, so the default
    // must be set beforehand.
    command.add_option("--data-dir", dataFolder, "Where paintings and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { ReadSize(size, options); }, "The window's size (default 1280x720)")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_flag("--tv", options.tv, "Behave as on a television, with a remote control");
    command.add_flag("--development", options.application.development,
                     "Development build, with the debug console (F1) and the whole log");
    command.add_option("--scenes", sceneList, "Which scene list runs")->type_name("NAME")->capture_default_str();
    command.set_version_flag("--version", "Plimsy " PLIMSY_VERSION);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // The help and version flags arrive here as exceptions; exit prints the answer and gives
        // 0. Other parse errors go on to main.
        return command.exit(answered);
    }
    if (dataFolder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
    options.application.dataFolder = std::filesystem::absolute(dataFolder);
    Terminal::ShowErrorsOnly(!options.application.development);

    Plimsy::RegisterLegacyApp();
    Host host(options);
    host.Start(SceneList::Load(sceneList));
    host.RunUntilQuit();
    host.Quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plimsy: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
