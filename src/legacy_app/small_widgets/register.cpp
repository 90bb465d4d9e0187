/*
 * Registers the small widgets that are components; the sound switch and the language switcher are
 * plain classes and stay out.
 */
#include "legacy_app/small_widgets/register.h"

#include "engine/core/type.h"
#include "legacy_app/small_widgets/developer_controls.h"
#include "legacy_app/small_widgets/view_helpers.h"

namespace Tavo::Plimsy {

void RegisterLegacySmallWidgets() {
    RegisterTypes<TouchEmulator, ManagerToggles, DisableCharacter, CheatButtonKillMe, InfoController>();
}

}  // namespace Tavo::Plimsy
