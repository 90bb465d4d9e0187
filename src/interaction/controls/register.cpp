#include "interaction/controls/register.h"

#include "interaction/controls/legacy_ui_button.h"
#include "interaction/controls/ui_container.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::ToolKit {

void RegisterControls() { RegisterTypes<UIButton, Legacy::UIButton, UIToggle, UIContainer>(); }

}  // namespace Tavo::ToolKit
