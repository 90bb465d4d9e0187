/*
 * Hands the component classes of the UI to RegisterTypes in three groups: rectangles and canvases,
 * pictures and texts, and the layouts.
 */
#include "engine/ui/register.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ready_sprites.h"
#include "engine/ui/rich_text.h"

namespace Tavo {

void RegisterUi() {
    RegisterTypes<RectTransform, Canvas, UiRaycaster, CanvasGroup, RectClip>();
    RegisterTypes<Image, RichText, WorldText, LocalizedText, ReadySprites>();
    RegisterTypes<LayoutElement, RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace Tavo
