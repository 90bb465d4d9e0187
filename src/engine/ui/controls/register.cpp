/*
 * Registers the concrete control types in one call; `Selectable`, only a base, is not among them.
 */
#include "engine/ui/controls/register.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"

namespace Tavo {

void RegisterUiControls() { RegisterTypes<Button, Toggle, PointerRelay, ScrollView, InputField, Dropdown>(); }

}  // namespace Tavo
