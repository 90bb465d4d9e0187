#pragma once

#include <optional>

#include "engine/input/input_state.h"

union SDL_Event;

namespace Tavo {

/// What an SDL event says about a key, mouse, touch or game controller, in screen pixels; none for other events.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event);

/// Wraps a touch in an event of our own kind, which ToInputEvent unwraps.
SDL_Event ToSdlEvent(const TouchEvent& source);

/// The event of a key or controller button that ToInputEvent reads as that key.
SDL_Event ToSdlEvent(const KeyEvent& key);

}  // namespace Tavo
