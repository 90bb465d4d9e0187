/*
 * Holds what a window is given on opening and leaves closing to the manager.
 */
#include "interaction/windows/base_view.h"

#include "engine/ui/canvas.h"

namespace Tavo::ToolKit {

Ref<UiRaycaster> BaseView::Raycaster() const { return GetComponent<UiRaycaster>(); }

void BaseView::Initialize(Ref<IGuiManager> manager, WindowType type, Action closed) {
    GuiManager = std::move(manager);
    windowType = type;
    onClose = std::move(closed);
    // Comes last, so that overrides can already use the manager and the type.
    InternalInitialize();
}

void BaseView::Dispose() {
    InternalDispose();
    if (onClose) onClose();
}

void BaseView::Close() { GuiManager->CloseWindow(this); }

}  // namespace Tavo::ToolKit
