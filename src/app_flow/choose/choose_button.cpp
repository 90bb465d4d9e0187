/*
 * Lets content set the choice that a button reports on finger up.
 */
#include "app_flow/choose/choose_button.h"

#include "engine/core/type.h"

namespace Tavo::Plimsy {

void ChooseButton::Describe(Type<ChooseButton>& type) { type.Field("buttonType", &ChooseButton::buttonType); }

}  // namespace Tavo::Plimsy
