#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "interaction/data/log_factory_contract.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {

class IGameInput;

/// The template of one window.
struct WindowTypeViewData {
    static void Describe(Type<WindowTypeViewData>& type);

    WindowType windowType = WindowType::None;
    Ref<SceneObject> viewPreset;
};

/// The templates of the shared canvas and of all windows.
class WindowsDataHolder : public DataAsset {
public:
    static void Describe(Type<WindowsDataHolder>& type);

    bool CreateCanvasInConstructor() const { return createCanvasInConstructor; }
    const Ref<SceneObject>& CanvasPreset() const { return canvasPreset; }
    const std::vector<WindowTypeViewData>& Windows() const { return windows; }

private:
    bool createCanvasInConstructor = false;
    Ref<SceneObject> canvasPreset;
    std::vector<WindowTypeViewData> windows;
};

/// Makes windows from their presets, injected by the running scene's container and so by the project's too.
class GuiManager : public Tracked, public IGuiManager {
public:
    static constexpr std::string_view DataPath = "Data/WindowsDataHolder";

    GuiManager(Ref<ILogFactory> logFactory, Ref<IGameInput> input);
    ~GuiManager() override;

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void InitializeCanvas() override;
    /// The gate lets nobody through, so no link ever opens for a child.
    void CreateParentalGate(Action) override {}
    void CloseWindow(const Ref<BaseView>& window) override;
    void CloseAllWindows() override;

private:
    /// A window stays listed while it closes.
    struct OpenedWindow {
        Ref<BaseView> view;
        bool closing = false;
    };

    Ref<BaseView> OpenWindow(WindowType windowType, ObjectFilter isWanted, Action onClose,
                             bool useCameraCanvas) override;

    void LoadData();
    void CreateCanvas();
    /// The window's component on its template; unset, with the reason logged, when the window cannot be made.
    Ref<BaseView> FindPreset(WindowType windowType, ObjectFilter isWanted, bool useCameraCanvas) const;
    /// False for a window that is not open, or is closing already.
    bool BeginClosing(const Ref<BaseView>& window);
    void FinishClosing(const Ref<BaseView>& window);

    Ref<WindowsDataHolder> data;
    Ref<Transform> canvas;
    ILog& logger;
    Ref<IGameInput> gameInput;
    std::vector<OpenedWindow> openedWindows;
    Ref<UiRaycaster> blocker;
    std::map<WindowType, Ref<SceneObject>> windowsPresets;
};

}  // namespace Tavo::ToolKit
