#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_log.h"
#include "foundation/singletons/scene_singleton.h"
#include "visual_toolkit/debug_gui/gui_window.h"

namespace Tavo::ToolKit::Legacy {

class InfoboxWindow;
class LogsWindow;
class MainDebugWindow;

/// A hidden overlay for developers, with the engine's log, the frame rate and a scene chooser. Three quick taps open
/// it: here, there, and here again.
class DebugGUI : public SceneSingleton<DebugGUI> {
public:
    /// One recorded message.
    struct Log {
        bool isError() const { return !isWarning() && !isLog(); }
        bool isWarning() const { return logType == LogType::Warning; }
        bool isLog() const { return logType == LogType::Log; }
        Color color() const { return isError() ? color_error : isWarning() ? color_warning : color_log; }

        static constexpr Color color_error = Colors::Red;
        static constexpr Color color_warning = Colors::Yellow;
        static constexpr Color color_log = Colors::White;

        std::string logString;
        std::string stackTrace;
        LogType logType = LogType::Log;
        std::optional<std::string> tag;
    };

    /// Beyond this, the oldest messages are dropped.
    static constexpr size_t MaxLogs = 1000;

    static void Describe(Type<DebugGUI>& type);

    /// A snapshot, oldest first.
    static std::deque<Log> logs();
    static void ClearLogs();
    /// Logs in a development run only, and past the overlay.
    static void NinjaLog(std::string_view message);
    static float GUIScaleFactor() { return GuiWindow::GuiScaleFactor(); }

    /// Makes the windows that are missing. A forced call also switches the overlay on and shows it.
    void InitWindows(bool force_show);

    void AddExtraWindow(std::shared_ptr<GuiWindow> window) { extraWindows.push_back(std::move(window)); }
    /// Null when there is none of that title.
    std::shared_ptr<GuiWindow> FindExtraWindow(std::string_view title) const;
    void RemoveExtraWindow(std::string_view title) { RemoveExtraWindow(FindExtraWindow(title)); }
    void RemoveExtraWindow(const std::shared_ptr<GuiWindow>& window) { std::erase(extraWindows, window); }

    /// Goes to the next message that this thread logs.
    static inline thread_local std::optional<std::string> LogTag;
    static inline std::atomic<bool> LoggingEnabled = true;
    static inline float fps = 0;
    static inline float fps_update_delay = 0.1f;

    bool ShowGUI = true;
    bool StartHidden = true;
    bool CenterOnShow = true;
    /// The seconds allowed between two taps.
    float clickTimeWindow = 1;
    /// In pixels from the first tap: the second lies beyond the one, and the third within the other.
    float thresholdFar = 40;
    float thresholdNear = 20;

    std::shared_ptr<MainDebugWindow> wndMain;
    std::shared_ptr<LogsWindow> wndLogs;
    std::shared_ptr<InfoboxWindow> wndInfobox;
    std::vector<std::shared_ptr<GuiWindow>> extraWindows;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void EachGuiPass() override;

    static void MeasureFrameRate();
    void FollowTap(Vector2 position);

    static inline int fps_frames = 0;
    static inline float fps_last_update = 0;

    int listener = 0;
    std::deque<Vector2> clicks;
    float lastTimeClick = 0;
};

}  // namespace Tavo::ToolKit::Legacy
