/*
 * Hands the entry types to the engine in one call, which RegisterFireworks makes last.
 * PlayFireworkSound has no include of its own name; another entry header declares it.
 */
#include "fireworks/entry/register.h"

#include "fireworks/entry/draw_character_controller.h"
#include "fireworks/entry/firework_spawner.h"
#include "fireworks/entry/fireworks_entry_point.h"
#include "fireworks/entry/fireworks_v2_entry_point.h"
#include "fireworks/entry/gift_behaviour.h"
#include "fireworks/entry/temp_end_scenario.h"

namespace Tavo::Plimsy {

void RegisterFireworksEntry() {
    RegisterTypes<FireworksEntryPoint, FireworksV2EntryPoint, FireworkSpawner, PlayFireworkSound, GiftBehaviour,
                  DrawCharacterController, TempEndScenario>();
}

}  // namespace Tavo::Plimsy
