#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Tavo {
namespace {

constexpr Resolution SmallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back to a driver without a display, where the app would run unseen; only a user who names it gets it.
void RequireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

/// Without its runtime folder Wayland cannot work, and its library complains on the console when SDL tries it.
void AvoidHopelessDrivers() {
#ifndef __ANDROID__
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
#endif
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Screen::Facts MeasureDisplay(const WindowOptions& options) {
    Screen::Facts facts{.size = options.size};
    if (options.offscreen) return facts;

    SDL_DisplayMode mode;
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) {
        facts.size.width = std::max(1, options.size.height * mode.w / mode.h);
    }
    if (SDL_GetDisplayDPI(0, &facts.dpi, nullptr, nullptr) != 0) facts.dpi = 0;
    for (int i = SDL_GetNumDisplayModes(0) - 1; i >= 0; --i) {
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        const Resolution listed{mode.w, mode.h};
        if (std::ranges::count(facts.resolutions, listed) == 0) facts.resolutions.push_back(listed);
    }
    return facts;
}

}  // namespace

/// What SDL handed out, given back in order even when opening fails half-way.
struct SystemWindow::Handles {
    Handles() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window: there is no display");
    }
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

SystemWindow::SystemWindow(const WindowOptions& options) : offscreen(options.offscreen) {
    AvoidHopelessDrivers();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    handles = std::make_unique<Handles>();
    RequireDisplay();
    Screen::Configure(MeasureDisplay(options));

    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       Screen::Width(), Screen::Height(), flags);
    if (!handles->window) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(handles->window, std::min(SmallestWindow.width, Screen::Width()),
                             std::min(SmallestWindow.height, Screen::Height()));

    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("Cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    Synchronize();
}

SystemWindow::~SystemWindow() = default;

bool SystemWindow::IsVisible() const {
    return !offscreen && (SDL_GetWindowFlags(handles->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Resolution SystemWindow::PixelSize() const {
    Resolution size;
    SDL_GL_GetDrawableSize(handles->window, &size.width, &size.height);
    return size;
}

void SystemWindow::Synchronize() {
    if (offscreen) return;
    Resolution size;
    SDL_GetWindowSize(handles->window, &size.width, &size.height);
    Screen::SetWindowSize({size.width, size.height});

    if (Screen::SleepTimeout() == Screen::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SystemWindow::Swap() { SDL_GL_SwapWindow(handles->window); }

}  // namespace Tavo

#if __has_feature(address_sanitizer)
// The graphics driver keeps a few allocations in its globals. Unloading it would make them look like leaks of ours.
extern "C" int dlclose(void*) { return 0; }

// On a real display the window system's message bus library keeps a buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
