#include "interaction/controls/register.h"

#include "interaction/controls/legacy_ui_button.h"
#include "interaction/controls/menu_state.h"
#include "interaction/controls/pagination.h"
#include "interaction/controls/slide_scroller.h"
#include "interaction/controls/ui_container.h"
#include "interaction/controls/ui_toggle.h"

namespace Tavo::ToolKit {

void RegisterControls() {
    // The newer button comes first, so that it is the one that content gets by the short name.
    RegisterTypes<UIButton, Legacy::UIButton, UIToggle, UIContainer>();
    RegisterTypes<PaginationBehaviour, PaginationToggle, SlideScroller, MenuState>();
}

}  // namespace Tavo::ToolKit
