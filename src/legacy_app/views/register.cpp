/*
 * Registers the full-screen view, its opener, the pop-up counters, the start-up queue and the exit
 * menu.
 */
#include "legacy_app/views/register.h"

#include "engine/core/type.h"
#include "legacy_app/views/ui_view.h"
#include "legacy_app/views/ui_view_call.h"

namespace Tavo::Plimsy {

void RegisterLegacyViews() { RegisterTypes<UIView, InfoViewOpener, UIViewAppData, UIViewCall, ExitMenuInitializer>(); }

}  // namespace Tavo::Plimsy
