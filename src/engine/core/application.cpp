/*
 * Holds the state of the current run and raises an event when focus, pause or quitting changes.
 * Quit only sets a request for others to read; BeginQuitting is what announces it.
 */
#include "engine/core/application.h"

#include "engine/core/run_flag.h"

namespace Tavo::Application {
namespace {

struct RunState {
    ApplicationInfo info;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
} state;

}  // namespace

const ApplicationInfo& Info() { return state.info; }
void Quit() { state.quitRequested = true; }
bool IsQuitRequested() { return state.quitRequested; }
bool IsQuitting() { return state.quitting; }
bool HasFocus() { return state.focused; }
bool IsPaused() { return state.paused; }

void Begin(ApplicationInfo info) {
    // Members not named here return to their defaults, so nothing carries over from an earlier
    // run.
    state = {.info = std::move(info)};
    RunFlag::LowerAll();
}

void SetFocus(bool focused) {
    // The new value is stored before the event, so handlers already see it, and repeating a value
    // raises nothing.
    if (std::exchange(state.focused, focused) != focused) FocusChanged.RaiseGuarded(focused);
}

void SetPaused(bool paused) {
    if (std::exchange(state.paused, paused) != paused) PauseChanged.RaiseGuarded(paused);
}

void BeginQuitting() {
    // Only the first call after Begin raises the event.
    if (!std::exchange(state.quitting, true)) Quitting.RaiseGuarded();
}

}  // namespace Tavo::Application
