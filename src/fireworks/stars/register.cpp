/*
 * Makes CharacterDataAnimator known to the engine, the stars' only registered type.
 */
#include "fireworks/stars/register.h"

#include "fireworks/stars/character_data_animator.h"

namespace Tavo::Plimsy {

void RegisterFireworksStars() { RegisterTypes<CharacterDataAnimator>(); }

}  // namespace Tavo::Plimsy
