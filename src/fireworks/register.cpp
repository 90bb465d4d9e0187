/*
 * Runs the toolkit's registration and then that of each fireworks folder, so that one call to
 * RegisterFireworks is enough to make all their types known to the engine.
 */
#include "fireworks/register.h"

#include "fireworks/animation/register.h"
#include "fireworks/authored/register.h"
#include "fireworks/effects/register.h"
#include "fireworks/entry/register.h"
#include "fireworks/stars/register.h"
#include "fireworks/tools/register.h"
#include "visual_toolkit/register.h"

namespace Tavo::Plimsy {

void RegisterFireworks() {
    ToolKit::RegisterVisualToolkit();
    RegisterFireworksTools();
    RegisterFireworksStars();
    RegisterFireworksAuthored();
    RegisterFireworksAnimation();
    RegisterFireworksEffects();
    RegisterFireworksEntry();
}

}  // namespace Tavo::Plimsy
