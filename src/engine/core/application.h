#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/files.h"

namespace Tavo {

/// What is fixed for one run of the app.
struct ApplicationInfo {
    std::string productName = "Plimsy";
    std::string identifier = "example.plimsy.app";
    std::string version = "1.0.0";
    /// Where the app keeps what it writes.
    Path dataFolder;
    /// The baked content.
    Path contentFolder;
    bool development = false;
};

/// The running app as a whole.
namespace Application {

const ApplicationInfo& Info();
inline const Path& DataFolder() { return Info().dataFolder; }
/// The packaged files that the app opens by path, such as bundles.
inline Path ReadOnlyFolder() { return Info().contentFolder / "ReadOnly"; }
inline bool IsDevelopment() { return Info().development; }

/// Asks for an orderly quit after this frame.
void Quit();
bool IsQuitRequested();
/// True from the first quit callback on.
bool IsQuitting();

bool HasFocus();
bool IsPaused();

/// Start-up hooks. Floors subscribe when they register.
inline Event<> BeforeFirstScene;
inline Event<> AfterFirstScene;

inline Event<bool> FocusChanged;
inline Event<bool> PauseChanged;
/// Raised before anything is destroyed.
inline Event<> Quitting;

// For the host and the platform.

void Begin(ApplicationInfo info);
void SetFocus(bool focused);
void SetPaused(bool paused);
void BeginQuitting();

}  // namespace Application
}  // namespace Tavo
