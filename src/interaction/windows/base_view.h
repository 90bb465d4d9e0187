#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class UiRaycaster;
}

namespace Tavo::ToolKit {

class IGuiManager;

/// The windows of the app. The numbers are stored in the presets.
enum class WindowType {
    None = 0,
    GalleryMain = 1,
    DrawMain = 2,
    ChooseMain = 3,
    SettingsWindow = 4,
    ClearDrawings = 5,
    PrivacyWindow = 6,
    PlayMain = 7,
    Questionnaire = 8,
    PopUp = 10,
};
TAVO_ENUM(WindowType, None, GalleryMain, DrawMain, ChooseMain, SettingsWindow, ClearDrawings, PrivacyWindow, PlayMain,
          Questionnaire, PopUp)

/// Base of every window.
class BaseView : public Component {
public:
    WindowType GetWindowType() const { return windowType; }
    /// The one on the window's own object, if it has one.
    Ref<UiRaycaster> Raycaster() const;

    void Initialize(Ref<IGuiManager> manager, WindowType type, Action closed = {});
    /// For the manager: the window's own clean-up, then its close action.
    virtual void Dispose();
    /// Asks the manager to close the window.
    virtual void Close();

protected:
    virtual void InternalInitialize() {}
    virtual void InternalDispose() {}

    /// The manager that created the window.
    Ref<IGuiManager> GuiManager;

private:
    WindowType windowType = WindowType::None;
    Action onClose;
};

/// Opens and closes the windows of the app.
class IGuiManager {
public:
    virtual ~IGuiManager() = default;

    /// Whether the pointer can hit the windows.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    /// Makes the shared camera canvas anew when it has gone with its scene.
    virtual void InitializeCanvas() = 0;

    /// Locks the game input. Without `useCameraCanvas` the window lies over the screen on a canvas of its own.
    /// When its preset, its component or the canvas is missing, that is logged, the answer is unset and nothing
    /// changes.
    template <std::derived_from<BaseView> TWindow>
    Ref<TWindow> CreateWindow(WindowType windowType, Action onClose = {}, bool useCameraCanvas = true) {
        return OpenWindow(windowType, &IsA<TWindow>, std::move(onClose), useCameraCanvas).template As<TWindow>();
    }

    /// `onClose` is what a parent would let through.
    virtual void CreateParentalGate(Action onClose) = 0;
    /// Unlocks the game input when exactly one window is left. Does nothing for one that is closed or closing.
    virtual void CloseWindow(const Ref<BaseView>& window) = 0;
    /// The newest first, without events and without touching the game input.
    virtual void CloseAllWindows() = 0;

    Event<WindowType> OnWindowCreated;
    /// Raised before the window is disposed.
    Event<WindowType> OnWindowClosed;

protected:
    virtual Ref<BaseView> OpenWindow(WindowType windowType, ObjectFilter isWanted, Action onClose,
                                     bool useCameraCanvas) = 0;
};

}  // namespace Tavo::ToolKit
