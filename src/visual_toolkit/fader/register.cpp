/*
 * Registers the effect settings, the fader and its controller with the engine's type system.
 */
#include "visual_toolkit/fader/register.h"

#include "visual_toolkit/fader/screen_fader.h"
#include "visual_toolkit/fader/screen_fader_controller.h"

namespace Tavo::ToolKit {

void RegisterFader() { RegisterTypes<EffectSettings, VnScreenFader, VnScreenFaderController>(); }

}  // namespace Tavo::ToolKit
