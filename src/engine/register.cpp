/*
 * Runs the registration of each engine subsystem in one fixed order.
 */
#include "engine/register.h"

#include "engine/animation/register.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/register.h"
#include "engine/inject/contexts.h"
#include "engine/particles/register.h"
#include "engine/physics/register.h"
#include "engine/platform/register.h"
#include "engine/render/register.h"
#include "engine/scene/register.h"
#include "engine/ui/controls/register.h"
#include "engine/ui/register.h"

namespace Tavo {

void RegisterEngine() {
    RegisterAssets();
    RegisterScene();
    // Has to stay below `RegisterScene`: it subscribes the saving of preferences on pause, which
    // should follow the components' own handling of the pause.
    RegisterPlatform();
    RegisterInject();
    RegisterRender();
    RegisterPhysics();
    RegisterAudio();
    RegisterUi();
    RegisterUiControls();
    RegisterAnimation();
    RegisterParticles();
}

}  // namespace Tavo
