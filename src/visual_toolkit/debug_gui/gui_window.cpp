/*
 * Runs a movable, resizable window in the immediate-mode GUI. Draw fits the rectangle to the GUI
 * scale and passes DoWindow to the GUI as the window's content. Resizing and dragging last over
 * many passes, so their state lives in the window, with resizeStart holding where the gesture
 * began. A resize that ends near the closing size hides the window or leaves that to the owner.
 */
#include "visual_toolkit/debug_gui/gui_window.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "foundation/screen/platform_utils.h"
#include "visual_toolkit/debug_gui/split_rect.h"

namespace Tavo::ToolKit {
namespace {

constexpr float CentimetresPerUnit = 0.5f / 20;
constexpr float HandleMeasuringWidth = 100;

int NextWindowId() {
    // Far from the small numbers that callers of Gui::Window choose by hand.
    static int last = 1 << 20;
    return ++last;
}

// Flips the mouse position, whose y grows upwards, into GUI coordinates. It reads the input state,
// so it also works in passes that are not mouse events.
Vector2 Pointer() { return Gui::FromScreen({Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y}); }

bool IsPressedIn(const Rect& area) {
    return Gui::CurrentEvent().type == GuiEventType::MouseDown && area.Contains(Pointer());
}

bool IsStillHeld() { return Gui::CurrentEvent().type != GuiEventType::MouseUp && Input::MouseButton(0).held; }

}  // namespace

GuiWindow::GuiWindow(Callback bodyCallback, Callback toolbarCallback)
    : id(NextWindowId()), BodyCallback(std::move(bodyCallback)), ToolbarCallback(std::move(toolbarCallback)) {}

float GuiWindow::GuiScaleFactor() {
    guiScaleFactor = Clamp(guiScaleFactor, -1, 1);
    return PlatformUtils::PixelsPerCm() * CentimetresPerUnit * std::exp2(guiScaleFactor);
}

void GuiWindow::Draw() {
    if (!isVisible) return;
    GuiSettings& settings = Gui::Settings();
    savedSettings = settings;
    if (mayClose) {
        for (Color* color : {&settings.backgroundColor, &settings.color, &settings.contentColor}) color->a *= 0.5f;
    }

    FollowScale();
    Gui::Window(id, Rect(windowRect), title, [this](int windowID) { DoWindow(windowID); }, modal);

    settings.backgroundColor = GuiBackgroundColor();
    settings.color = GuiColor();
    settings.contentColor = GuiContentColor();
}

void GuiWindow::Show() {
    if (!isVisible && CenterOnShow) Center();
    isVisible = true;
}

void GuiWindow::Center() {
    // The rectangle is in units of the scale last drawn with, which can differ from the current
    // one until FollowScale has run.
    const float scale = lastGuiScale > 0 ? lastGuiScale : GuiScaleFactor();
    windowRect.SetPosition((Screen::Size() / scale - windowRect.Size()) * 0.5f);
}

/// Keeps the window's physical size and place when the scale changes.
void GuiWindow::FollowScale() {
    const float scale = GuiScaleFactor();
    if (scale != lastGuiScale && lastGuiScale > 0) {
        // From scale 2 to 4 the ratio is 0.5, so 96 units become 48 and still cover 192 pixels.
        const float ratio = lastGuiScale / scale;
        windowRect = Rect::FromPositionSize(windowRect.Position() * ratio, windowRect.Size() * ratio);
    }
    lastGuiScale = scale;
}

void GuiWindow::DoWindow(int /*windowID*/) {
    // The handle looks at a press before the controls can use it up; dragging comes last and gets
    // only what they left.
    ResizeWindow();
    DrawToolbar();
    DrawBody();
    DragWindow();
}

void GuiWindow::DrawToolbar() {
    if (!ToolbarCallback) return;
    Gui::Layout::BeginHorizontal();
    ToolbarCallback(*this);
    Gui::Layout::EndHorizontal();
}

void GuiWindow::DrawBody() {
    if (!BodyCallback) return;
    scrollPosition = Gui::Layout::BeginScrollView(scrollPosition, true, true);
    BodyCallback(*this);
    Gui::Layout::EndScrollView();
}

void GuiWindow::ResizeWindow() {
    if (!styleWindowResize) styleWindowResize = Gui::Skin().button;
    const GuiStyle& style = *styleWindowResize;
    mayClose = attemptToClose = false;

    const float side = style.HeightFor(gcDrag, HandleMeasuringWidth);
    const Rect corner = Rect::FromPositionSize(windowRect.Size() - side, Vector2(side));
    const Rect handle = SplitRect::Grow(corner, style.margin.right, style.margin.bottom, 0, 0);

    if (isResizing) {
        ContinueResize(side);
    } else if (IsPressedIn(handle)) {
        isResizing = true;
        resizeStart = Rect::FromPositionSize(Pointer(), windowRect.Size());
    }

    const Color background = std::exchange(Gui::Settings().backgroundColor, Colors::Clear);
    Gui::Button(handle, gcDrag, style);
    Gui::Settings().backgroundColor = background;
}

void GuiWindow::ContinueResize(float closingDistance) {
    // Grabbed at (190, 140) with a size of 200 by 150, a pointer at (12, 12) wants 22 by 22, about
    // 14 away from the default closing size.
    const Vector2 wanted = resizeStart.Size() + (Pointer() - resizeStart.Position());
    mayClose = Distance(wanted, visibleWindowOffset) <= closingDistance;
    // The minimum limits only the size shown. The closing test uses the wanted size, which can
    // shrink further.
    if (IsStillHeld()) return windowRect.SetSize(glm::max(minWindowSize, wanted));

    isResizing = false;
    attemptToClose = mayClose;
    if (mayClose && !manualClose) {
        Hide();
        // Show then brings the window back at the size it had before the resize.
        windowRect.SetSize(resizeStart.Size());
    }
}

void GuiWindow::DragWindow() {
    if (isResizing) return;
    if (isDragging) {
        isDragging = IsStillHeld();
        // The pointer is measured from the window's corner, so its distance from the point first
        // gripped is how far the window has to follow.
        if (isDragging) windowRect.SetPosition(windowRect.Position() + Pointer() - resizeStart.Position());
    } else if (IsPressedIn(Rect::FromPositionSize({0, 0}, windowRect.Size()))) {
        isDragging = true;
        resizeStart = Rect::FromPositionSize(Pointer(), windowRect.Size());
        Gui::UseEvent();
    }
}

}  // namespace Tavo::ToolKit
