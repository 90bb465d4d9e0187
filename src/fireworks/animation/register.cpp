/*
 * Registers the character and the session's entry point with the engine in one call.
 */
#include "fireworks/animation/register.h"

#include "fireworks/animation/animation_session_entry_point.h"
#include "fireworks/animation/fireworks_character.h"

namespace Tavo::Plimsy {

void RegisterFireworksAnimation() { RegisterTypes<FireworksCharacter, AnimationSessionEntryPoint>(); }

}  // namespace Tavo::Plimsy
