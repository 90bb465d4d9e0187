/*
 * Registers the eight legacy widget types with the engine in a single call.
 */
#include "legacy_app/widgets/register.h"

#include "engine/core/type.h"
#include "legacy_app/widgets/anchor_widget.h"
#include "legacy_app/widgets/h_scroll_proxy_widget.h"
#include "legacy_app/widgets/legacy_looker.h"
#include "legacy_app/widgets/scene_helpers.h"
#include "legacy_app/widgets/vn_transparent_effect.h"

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyWidgets() {
    // `Looker` here is the one of this namespace, which hides the scenario's class of the same
    // name.
    RegisterTypes<HScrollProxyWidget, Looker, AnchorWidget, VnTransparentEffect, VnResizerX, CameraSizeToUIView,
                  RestartFonAudio, VnSceneObjectUid>();
}

}  // namespace Tavo::ToolKit::Legacy
