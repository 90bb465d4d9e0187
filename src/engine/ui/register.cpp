#include "engine/ui/register.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"

namespace Tavo {

void RegisterUi() {
    RegisterTypes<RectTransform, Canvas, UiRaycaster, CanvasGroup, RectClip>();
    RegisterTypes<Image, RichText, WorldText, LocalizedText>();
    RegisterTypes<LayoutElement, RowLayout, ColumnLayout, GridLayout>();
    RegisterTypes<Button, Toggle, PointerRelay, ScrollView, InputField, Dropdown>();
}

}  // namespace Tavo
