/*
 * Registers the sprite GUI's controller, widget, camera fitter and two widget reactions with a
 * single call.
 */
#include "drawing/sprite_gui/register.h"

#include "drawing/sprite_gui/sprite_gui_cam_fitter.h"
#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "drawing/sprite_gui/widget_reactions.h"

namespace Tavo::ToolKit {

void RegisterSpriteGui() {
    RegisterTypes<SpriteGUIController, SpriteGUIWidget, SpriteGUICamFitter, WidgetSwirlReaction,
                  WidgetWobbleReaction>();
}

}  // namespace Tavo::ToolKit
