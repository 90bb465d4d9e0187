/*
 * Gathers the registration of the whole interaction module in one call, so that a caller needs no
 * knowledge of its parts. Services go first and text filters last; a new part of the module needs
 * its own call here.
 */
#include "interaction/register.h"

#include "interaction/animation/register.h"
#include "interaction/audio/register.h"
#include "interaction/controls/carousel/register.h"
#include "interaction/controls/register.h"
#include "interaction/helpers/register.h"
#include "interaction/input/register.h"
#include "interaction/screen_scroll/register.h"
#include "interaction/text/register.h"
#include "interaction/windows/register.h"
#include "services/register.h"

namespace Tavo::ToolKit {

void RegisterInteraction() {
    RegisterServices();
    RegisterInput();
    RegisterSounds();
    RegisterAnimationTools();
    RegisterUiHelpers();
    RegisterWindows();
    RegisterControls();
    RegisterCarousel();
    RegisterScreenScroll();
    RegisterTextFilters();
}

}  // namespace Tavo::ToolKit
