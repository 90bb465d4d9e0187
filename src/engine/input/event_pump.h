#pragma once

#include <cstdint>
#include <span>
#include <vector>

union SDL_Event;

namespace Tavo {

struct TouchEvent;

/// Something that the system says about the app as a whole.
enum class SystemEvent : std::uint8_t { Quit, FocusGained, FocusLost, Paused, Resumed };

/// Empties the system's event queue once a frame: devices feed Input, and the rest is handed to the caller.
class EventPump {
public:
    /// With `realDevices`, game controllers are opened and SIGINT and SIGTERM become Quit. Starts Input afresh.
    explicit EventPump(bool realDevices);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    /// Takes the input snapshot of a new frame. Focus and pause are reported only when they change; the answer is
    /// valid until the next call.
    std::span<const SystemEvent> Pump();

    /// Queues a touch, in screen pixels, that SDL's own events cannot describe: a tilted stylus, a cancellation.
    static void Post(const TouchEvent& touch);

private:
    void Handle(const SDL_Event& event);
    void SetFocused(bool now);
    void SetPaused(bool now);

    std::uint32_t subsystems = 0;
    bool focused = true;
    bool paused = false;
    std::vector<SystemEvent> events;
};

}  // namespace Tavo
