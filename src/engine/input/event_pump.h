#pragma once

#include <cstdint>

union SDL_Event;

namespace Tavo {

class InputState;
struct TouchEvent;

/// Empties the system's event queue once a frame: devices feed Input, and quit, focus and pause go to Application.
class EventPump {
public:
    /// Starts Input afresh.
    explicit EventPump(bool openGameControllers);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    /// Takes the input snapshot of a new frame, and then announces changes of focus and pause.
    /// With a `captor` the devices feed that instead, and for Input everything is let go.
    void Pump(InputState* captor = nullptr);

    /// Queues a touch, in screen pixels, that SDL's own events cannot describe: a tilted stylus, a cancellation.
    static void Post(const TouchEvent& touch);

private:
    void Handle(const SDL_Event& event, InputState& receiver);
    void SetFocused(bool now, InputState& receiver);
    void SetPaused(bool now, InputState& receiver);

    std::uint32_t subsystems = 0;
    bool focused = true;
    bool paused = false;
};

}  // namespace Tavo
