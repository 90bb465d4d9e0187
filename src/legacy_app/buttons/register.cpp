/*
 * Registers the buttons' component types with the engine in one call, with DUIWobbleReaction and
 * DUIButton ahead of the classes derived from them.
 */
#include "legacy_app/buttons/register.h"

#include "engine/core/type.h"
#include "legacy_app/buttons/dui_container.h"
#include "legacy_app/buttons/dui_controller.h"

namespace Tavo::Plimsy {

void RegisterLegacyButtons() {
    RegisterTypes<DUIWobbleReaction, LidorButtonForGallery, MyWobbleReaction, DUIButton, MyDUIButton, DUIController,
                  MyDUIController, DUIContainer>();
}

}  // namespace Tavo::Plimsy
