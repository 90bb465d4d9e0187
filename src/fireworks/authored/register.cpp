/*
 * Registers the components that characters and looks are authored with. A further component of
 * this kind needs its place in the list below.
 */
#include "fireworks/authored/register.h"

#include "fireworks/authored/character_effects.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/sync_fill_stars_anchor.h"
#include "fireworks/authored/visual_package.h"

namespace Tavo::Plimsy {

void RegisterFireworksAuthored() {
    RegisterTypes<SessionParameters, VisualPackage, FireworksAnimatorSender, SyncFillStarsAnchor, CharacterPS,
                  Unicorn>();
}

}  // namespace Tavo::Plimsy
