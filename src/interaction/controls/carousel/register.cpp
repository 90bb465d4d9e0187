/*
 * Registers the carousel's scroller and its bounds zone as types, in a single call.
 */
#include "interaction/controls/carousel/register.h"

#include "interaction/controls/carousel/horizontal_scroll.h"
#include "interaction/controls/carousel/scroll_bounds_zone.h"

namespace Tavo::ToolKit {

void RegisterCarousel() { RegisterTypes<HorizontalScroll, ScrollBoundsZone>(); }

}  // namespace Tavo::ToolKit
