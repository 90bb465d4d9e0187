/*
 * Registers the drawing screen's types: first the data holders and the controller, then the window
 * and its views. ToolView, the base of three of them, is in neither list.
 */
#include "app_flow/draw/register.h"

#include "app_flow/draw/draw_main_window.h"
#include "app_flow/draw/draw_module_controller.h"
#include "app_flow/draw/draw_module_data.h"
#include "app_flow/draw/drawing_navigation_view.h"
#include "app_flow/draw/tools.h"
#include "app_flow/draw/tools_view.h"

namespace Tavo::Plimsy {

void RegisterDraw() {
    RegisterTypes<DrawModuleDataHolder, DrawToolsDataHolder, DrawModuleController>();
    RegisterTypes<DrawMainWindow, DrawingNavigationView, ToolsView, PencilView, EraserView, GradientPencilView>();
}

}  // namespace Tavo::Plimsy
