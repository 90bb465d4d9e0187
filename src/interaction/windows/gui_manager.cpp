/*
 * Creates windows from presets, keeps a list of the open ones and closes them. The constructor
 * loads the preset table first, because the shared canvas is built from the same data. OpenWindow
 * checks the preset, instantiates it with the game input off, lists it and then initializes it.
 * Closing marks the list entry, disposes of the window, destroys its object and removes the entry;
 * CloseWindow also raises an event between the mark and the disposal.
 */
#include "interaction/windows/gui_manager.h"

#include "engine/inject/contexts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "interaction/input/game_input.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

void WindowTypeViewData::Describe(Type<WindowTypeViewData>& type) {
    type.Field("windowType", &WindowTypeViewData::windowType).Field("viewPreset", &WindowTypeViewData::viewPreset);
}

void WindowsDataHolder::Describe(Type<WindowsDataHolder>& type) {
    type.Field("createCanvasInConstructor", &WindowsDataHolder::createCanvasInConstructor)
        .Field("canvasPreset", &WindowsDataHolder::canvasPreset)
        .Field("windows", &WindowsDataHolder::windows);
}

GuiManager::GuiManager(Ref<ILogFactory> logFactory, Ref<IGameInput> input)
    : logger(logFactory->CreateFor<GuiManager>()), gameInput(std::move(input)) {
    LoadData();
    CreateCanvas();
}

GuiManager::~GuiManager() = default;

void GuiManager::LoadData() {
    data = Resources::Load<WindowsDataHolder>(DataPath);
    if (!data) return logger.Error("Can't load WindowsDataHolder on Resources/Data/WindowsDataHolder");
    // If the data lists a window type twice, emplace keeps the first preset and ignores the later
    // one.
    for (const auto& [windowType, viewPreset] : data->Windows()) windowsPresets.emplace(windowType, viewPreset);
}

void GuiManager::InitializeCanvas() {
    if (canvas) return logger.Info("The canvas object has already been created");
    CreateCanvas();
}

void GuiManager::CreateCanvas() {
    if (!data || !data->CreateCanvasInConstructor()) return;
    const Ref<Canvas> preset = data->CanvasPreset() ? data->CanvasPreset()->GetComponent<Canvas>() : nullptr;
    if (!preset) return logger.Error("Can't find the canvas preset");

    const Ref<Canvas> created = Instantiate(preset);
    canvas = created->transform();
    created->sceneObject().SetActive(true);
    created->SetMode(CanvasMode::Camera);
    created->SetCamera(Camera::Main());
    blocker = created->GetComponentInChildren<UiRaycaster>();
}

// False until a canvas exists, since the blocker is found only when CreateCanvas succeeds.
bool GuiManager::Enabled() const { return blocker && blocker->Enabled(); }

void GuiManager::SetEnabled(bool enabled) {
    for (const OpenedWindow& window : openedWindows) {
        // A listed view may have been destroyed elsewhere, so it is tested before its raycaster is
        // asked for.
        if (const auto raycaster = window.view ? window.view->Raycaster() : nullptr) raycaster->SetEnabled(enabled);
    }
    if (blocker) blocker->SetEnabled(enabled);
}

Ref<BaseView> GuiManager::FindPreset(WindowType windowType, ObjectFilter isWanted, bool useCameraCanvas) const {
    // Logs the reason with the window type's name and gives null, so that each failed check below
    // is a single return.
    const auto missing = [&](std::string_view format) {
        logger.Error(format, EnumName(windowType));
        return nullptr;
    };
    const auto entry = windowsPresets.find(windowType);
    // A type that is listed with an unset preset counts as missing too.
    if (entry == windowsPresets.end() || !entry->second) return missing("Can't find window with type {0}");

    const Ref<BaseView> view = Ref<Object>(entry->second->Select(isWanted)).As<BaseView>();
    if (!view) return missing("Can't find the component of window with type {0}");
    // A window for the shared canvas needs that canvas to exist already. Any other window must
    // carry a Canvas of its own, which OpenWindow relies on when it sets the overlay mode.
    const bool hasCanvas =
        useCameraCanvas ? static_cast<bool>(canvas) : static_cast<bool>(view->GetComponent<Canvas>());
    return hasCanvas ? view : missing("Can't find a canvas for window with type {0}");
}

Ref<BaseView> GuiManager::OpenWindow(WindowType windowType, ObjectFilter isWanted, Action onClose,
                                     bool useCameraCanvas) {
    // Checked before anything is made, so a missing preset leaves the input and the window list as
    // they were.
    const Ref<BaseView> preset = FindPreset(windowType, isWanted, useCameraCanvas);
    if (!preset) return nullptr;

    // Injection may throw, which must not leave the input locked.
    const auto lockInput = [&](SceneObject&) { gameInput->SetEnabled(false); };
    const Ref<BaseView> window = Contexts::RunningScene().Instantiate(
        preset, {.parent = useCameraCanvas ? canvas : nullptr, .prepare = lockInput});
    if (!useCameraCanvas) window->GetComponent<Canvas>()->SetMode(CanvasMode::Overlay);

    // Listed before Initialize and OnWindowCreated run, so that code they call can already close
    // the window.
    openedWindows.push_back({window});
    window->Initialize(this, windowType, std::move(onClose));
    OnWindowCreated(windowType);
    return window;
}

void GuiManager::CloseWindow(const Ref<BaseView>& window) {
    // The caller's reference may be a field that a handler resets.
    const Ref<BaseView> closing = window;
    // Ends a repeated close early: a handler of OnWindowClosed that closes the same window again
    // gets false here.
    if (!BeginClosing(closing)) return;
    // Raised before the window is destroyed, because its type is still read from it and handlers
    // may still need the view.
    OnWindowClosed.RaiseGuarded(closing->GetWindowType());
    FinishClosing(closing);
    if (openedWindows.size() == 1) gameInput->SetEnabled(true);
}

void GuiManager::CloseAllWindows() {
    // Works on a copy, because FinishClosing erases from openedWindows and a window's Dispose may
    // change the list as well. Windows opened as A, B, C are closed as C, B, A. One that is opened
    // during the loop is not in the copy and stays open.
    const std::vector<OpenedWindow> newestFirst(openedWindows.rbegin(), openedWindows.rend());
    for (const OpenedWindow& window : newestFirst) {
        if (BeginClosing(window.view)) FinishClosing(window.view);
    }
    // Windows that went without the manager are forgotten only here.
    std::erase_if(openedWindows, [](const OpenedWindow& entry) { return !entry.view; });
}

bool GuiManager::BeginClosing(const Ref<BaseView>& window) {
    const auto entry = std::ranges::find(openedWindows, window, &OpenedWindow::view);
    // The exchange sets the mark and returns the old value, so the first call for a window gives
    // true and a second one false. It must stay last, since entry may be dereferenced only after
    // the test against end().
    return window && entry != openedWindows.end() && !std::exchange(entry->closing, true);
}

void GuiManager::FinishClosing(const Ref<BaseView>& window) {
    if (window) Guarded([&] { window->Dispose(); });
    // Tested again, since Dispose may already have destroyed the window.
    if (window) Destroy(window->sceneObject());
    // Searches by view instead of reusing the iterator from BeginClosing, which a change to the
    // list in the meantime could have invalidated.
    std::erase_if(openedWindows, [&](const OpenedWindow& entry) { return entry.view == window; });
}

}  // namespace Tavo::ToolKit
