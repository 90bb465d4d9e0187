/*
 * Calls the registration functions of drawing and of the toolkit's modules one after another, so
 * that a caller needs just this one; a new module needs its line here.
 */
#include "visual_toolkit/register.h"

#include "drawing/register.h"
#include "visual_toolkit/fader/register.h"
#include "visual_toolkit/glow/register.h"
#include "visual_toolkit/packed_mesh/register.h"
#include "visual_toolkit/round_rect/register.h"
#include "visual_toolkit/shaders/register.h"
#include "visual_toolkit/shadows/register.h"

namespace Tavo::ToolKit {

void RegisterVisualToolkit() {
    RegisterDrawing();
    RegisterFader();
    RegisterRoundRects();
    RegisterPackedMeshes();
    RegisterUberShaders();
    RegisterShadows();
    RegisterGlow();
}

}  // namespace Tavo::ToolKit
