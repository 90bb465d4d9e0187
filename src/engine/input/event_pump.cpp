/*
 * Drains SDL's event queue at each pump and passes input to the game's state, or to a captor in
 * its place. Window and app events set the focus and pause flags, and the application is told of a
 * change once the queue is empty and the input state has advanced. Posted touches go through the
 * same queue as real ones.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl_events.h"

namespace Tavo {

EventPump::EventPump(bool openGameControllers) : subsystems(SDL_INIT_EVENTS) {
    // A finger and the mouse each report once, without a made-up twin of the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL would otherwise take SIGINT and SIGTERM for itself when its events start, so this must
    // come before the call below.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot receive input: ") + SDL_GetError());
    }
    // The app is whole without game controllers, so a failure here is no error.
    if (openGameControllers && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) subsystems |= SDL_INIT_GAMECONTROLLER;
    Input::State() = {};
}

EventPump::~EventPump() { SDL_QuitSubSystem(subsystems); }

void EventPump::Pump(InputState* captor) {
    const bool wasFocused = focused;
    const bool wasPaused = paused;
    InputState& receiver = captor ? *captor : Input::State();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, receiver);
    if (captor) {
        captor->Advance();
        // Keys held when the capture began would otherwise stay down for the game.
        Input::State().ReleaseAll();
    }
    Input::State().Advance();
    // Focus lost and regained within one pump tells the application nothing, though held input was
    // released on the way.
    if (focused != wasFocused) Application::SetFocus(focused);
    if (paused != wasPaused) Application::SetPaused(paused);
}

void EventPump::Post(const TouchEvent& touch) {
    SDL_Event event = ToSdlEvent(touch);
    SDL_PushEvent(&event);
}

void EventPump::Handle(const SDL_Event& event, InputState& receiver) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true, receiver);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false, receiver);
        // SDL gives a device index here but an instance id on removal, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true, receiver);
                case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false, receiver);
                case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true, receiver);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: return SetPaused(false, receiver);
                default: return;
            }
        default:
            if (auto input = ToInputEvent(event)) receiver.Push(std::move(*input));
    }
}

void EventPump::SetFocused(bool now, InputState& receiver) {
    focused = now;
    // Without focus, the release of a held key may go to another window, and the key would seem
    // stuck here.
    if (!focused) receiver.ReleaseAll();
}

void EventPump::SetPaused(bool now, InputState& receiver) {
    paused = now;
    if (paused) receiver.ReleaseAll();
}

}  // namespace Tavo
