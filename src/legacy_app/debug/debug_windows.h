#pragma once

#include <deque>
#include <optional>
#include <string>

#include "legacy_app/debug/debug_gui.h"

namespace Tavo::ToolKit::Legacy {

/// The overlay's first window: its scale, the pause, the frame rate, the other windows and the scenes.
class MainDebugWindow : public GuiWindow {
public:
    explicit MainDebugWindow(Ref<DebugGUI> overlay);

    /// Where the scene slider stands.
    static inline float current_level = 0;

private:
    void DrawBody() override;
    void DrawWindowButtons();

    Ref<DebugGUI> debug_gui;
};

/// The recorded messages, each a button that shows its stack trace.
class LogsWindow : public GuiWindow {
public:
    explicit LogsWindow(Ref<DebugGUI> overlay);

    /// Whether the filters let the message through.
    bool Shows(const DebugGUI::Log& log) const;

    static inline bool hide_Logs = false;
    static inline bool hide_Warnings = false;
    static inline bool hide_Errors = false;
    static inline bool use_tag_filter = true;
    std::optional<std::string> filterTag;

private:
    void DrawToolbar() override;
    void DrawBody() override;

    Ref<DebugGUI> debug_gui;
    GuiStyle buttonStyle;
    /// Taken in the layout pass, because the passes up to the next one must show the same rows.
    std::deque<DebugGUI::Log> rows;
};

/// One text, until it is pressed.
class InfoboxWindow : public GuiWindow {
public:
    InfoboxWindow();

    void ShowContent(std::string_view text, Color textColor);

    std::string content;
    Color color = Colors::White;

private:
    void DrawBody() override;

    GuiStyle buttonStyle;
};

}  // namespace Tavo::ToolKit::Legacy
