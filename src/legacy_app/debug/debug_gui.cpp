/*
 * Records engine log messages in a bounded buffer and draws the debug windows. While enabled, the
 * component listens to the engine's log, measures the frame rate and watches for a gesture of
 * three taps that opens the main window. Messages can come from several threads, so the buffer is
 * used only under its mutex, and `logs` hands out a copy that can be read without it.
 */
#include "legacy_app/debug/debug_gui.h"

#include <algorithm>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/input/input.h"
#include "legacy_app/debug/debug_windows.h"

namespace Tavo::ToolKit::Legacy {
namespace {

constexpr size_t TapsOfGesture = 3;

/// Any thread may log.
std::mutex recordedMutex;
std::deque<DebugGUI::Log> recorded;

void Record(LogType type, std::string_view message) {
    // The tag is taken even when logging is off; otherwise it would stick to a later message that
    // it was not meant for.
    std::optional<std::string> tag = std::exchange(DebugGUI::LogTag, std::nullopt);
    if (!DebugGUI::LoggingEnabled) return;
    // The entry, with its stack trace, is built before the lock is taken, so other threads wait
    // only for the insertion.
    DebugGUI::Log log{std::string(message), EngineLog::StackTrace(), type, std::move(tag)};
    const std::lock_guard guard(recordedMutex);
    recorded.push_back(std::move(log));
    // Each call adds one entry, so removing one is enough to keep the limit.
    if (recorded.size() > DebugGUI::MaxLogs) recorded.pop_front();
}

}  // namespace

void DebugGUI::Describe(Type<DebugGUI>& type) {
    type.Field("ShowGUI", &DebugGUI::ShowGUI)
        .Field("StartHidden", &DebugGUI::StartHidden)
        .Field("CenterOnShow", &DebugGUI::CenterOnShow)
        .Field("clickTimeWindow", &DebugGUI::clickTimeWindow)
        .Field("thresholdFar", &DebugGUI::thresholdFar)
        .Field("thresholdNear", &DebugGUI::thresholdNear);
}

std::deque<DebugGUI::Log> DebugGUI::logs() {
    const std::lock_guard guard(recordedMutex);
    return recorded;
}

void DebugGUI::ClearLogs() {
    const std::lock_guard guard(recordedMutex);
    recorded.clear();
}

void DebugGUI::NinjaLog(std::string_view message) {
    if (!Application::IsDevelopment()) return;
    // Turning the flag off makes `Record` skip the message, so it goes to the engine's log but not
    // into the debug windows. The former value is kept so that logging that was already off stays
    // off.
    const bool wasEnabled = LoggingEnabled.exchange(false);
    EngineLog::Info(message);
    LoggingEnabled = wasEnabled;
}

void DebugGUI::InitWindows(bool force_show) {
    if (force_show) {
        ShowGUI = true;
        StartHidden = false;
        SetEnabled(true);
        sceneObject().SetActive(true);
    }
    // Existing windows are kept, so this can run at every enabling without replacing them.
    // `EachGuiPass` and `FollowTap` use them without a null test and rely on this having run.
    if (!wndMain) wndMain = std::make_shared<MainDebugWindow>(this);
    if (!wndLogs) wndLogs = std::make_shared<LogsWindow>(this);
    if (!wndInfobox) wndInfobox = std::make_shared<InfoboxWindow>();
    if (!StartHidden) wndMain->Show();
}

std::shared_ptr<GuiWindow> DebugGUI::FindExtraWindow(std::string_view title) const {
    const auto found = std::ranges::find(extraWindows, title, &GuiWindow::title);
    return found == extraWindows.end() ? nullptr : *found;
}

void DebugGUI::WhenEnabled() {
    SceneSingleton::WhenEnabled();
    listener = EngineLog::AddListener(Record);
    InitWindows(false);
}

void DebugGUI::WhenDisabled() { EngineLog::RemoveListener(listener); }

void DebugGUI::EachFrame() {
    MeasureFrameRate();
    if (Input::MouseButton(0).wentDown) FollowTap(Input::MousePosition());
}

void DebugGUI::MeasureFrameRate() {
    ++fps_frames;
    const float elapsed = Time::RealNow() - fps_last_update;
    if (elapsed <= fps_update_delay) return;
    // The count restarts with each measurement: 30 frames in 0.5 seconds give 60.
    fps = static_cast<float>(std::exchange(fps_frames, 0)) / elapsed;
    fps_last_update = Time::RealNow();
}

void DebugGUI::FollowTap(Vector2 position) {
    // The limit applies to the pause between two taps, not to the whole gesture. A longer pause
    // makes the current tap the first of a new one.
    if (Time::RealNow() - std::exchange(lastTimeClick, Time::RealNow()) > clickTimeWindow) clicks.clear();
    clicks.push_back(position);
    if (clicks.size() > TapsOfGesture) clicks.pop_front();
    if (clicks.size() < TapsOfGesture) return;
    // The gesture is a tap, one far away, and one back near the first. If `thresholdFar` were 200
    // and `thresholdNear` 50, taps at x = 0, 300 and 10 on one line would open the window, as 300
    // > 200 and 10 < 50.
    if (Distance(clicks[0], clicks[1]) > thresholdFar && Distance(clicks[0], clicks[2]) < thresholdNear)
        wndMain->Show();
}

void DebugGUI::EachGuiPass() {
    if (!ShowGUI) return;
    Gui::Settings().scale = GUIScaleFactor();
    wndMain->Draw();
    wndLogs->Draw();
    wndInfobox->Draw();
    // The loop runs over a copy, so a window may add or remove extra windows while it draws
    // without upsetting the iteration, and the copied pointers keep each window alive until the
    // loop ends.
    for (const auto& window : std::vector(extraWindows)) window->Draw();
}

}  // namespace Tavo::ToolKit::Legacy
