#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/gui/gui.h"

namespace Tavo::ToolKit {

/// A developer's window in the immediate-mode GUI. It can be moved and resized, and closes when it is shrunk to almost
/// nothing. Whoever draws it sets the GUI's scale to `GuiScaleFactor` first.
class GuiWindow {
public:
    using Callback = std::function<void(GuiWindow&)>;

    explicit GuiWindow(Callback bodyCallback = {}, Callback toolbarCallback = {});
    GuiWindow(const GuiWindow&) = delete;
    GuiWindow& operator=(const GuiWindow&) = delete;
    virtual ~GuiWindow() = default;

    /// Screen pixels to a GUI unit: a quarter of a millimetre, times two to the power of `guiScaleFactor`.
    static float GuiScaleFactor();

    /// For the GUI pass.
    void Draw();
    void Show();
    void Hide() { isVisible = false; }
    bool IsVisible() const { return isVisible; }
    void Center();

    // The GUI's colours as `Draw` found them, before a closing window dims them.
    Color GuiBackgroundColor() const { return savedSettings.backgroundColor; }
    Color GuiColor() const { return savedSettings.color; }
    Color GuiContentColor() const { return savedSettings.contentColor; }

    static inline bool CenterOnShow = false;
    /// Kept within -1 to 1.
    static inline float guiScaleFactor = 0;
    /// The size at which a window counts as closed.
    static inline Vector2 visibleWindowOffset{12, 12};

    int id;
    std::string title = "window";
    Rect windowRect{0, 0, 96, 96};
    bool modal = false;
    Callback BodyCallback;
    Callback ToolbarCallback;
    /// For the owner.
    std::any objectData;
    /// Shrinking only reports `attemptToClose`, and the owner closes the window.
    bool manualClose = false;
    /// Letting go of the handle now would close the window.
    bool mayClose = false;
    /// Set by the `Draw` in which a resize ended in the closing zone, and cleared by the next.
    bool attemptToClose = false;
    Vector2 scrollPosition{0};
    Vector2 minWindowSize{96, 96};

protected:
    virtual void DrawBody();
    virtual void DrawToolbar();

private:
    void FollowScale();
    void DoWindow(int windowID);
    void ResizeWindow();
    void ContinueResize(float closingDistance);
    void DragWindow();

    static inline std::optional<GuiStyle> styleWindowResize;
    static inline const GuiContent gcDrag{"//", "drag to resize"};

    bool isVisible = false;
    bool isResizing = false;
    bool isDragging = false;
    /// Where in the window the pointer took hold, and the window's size then.
    Rect resizeStart;
    float lastGuiScale = -1;
    GuiSettings savedSettings;
};

}  // namespace Tavo::ToolKit
