/*
 * Draws the overlay's built-in windows in immediate mode: widgets are declared again in each pass,
 * and a button reports its press through the call that draws it. The main window writes straight
 * to shared state, such as the GUI scale and the time scale, and opens the other windows. The log
 * window filters a snapshot of the messages and hands a pressed one to the info window. Both
 * routes go through the overlay's pointers, so those windows must exist before a press.
 * Gui::Settings() is shared, so code that tints it here puts the old value back.
 */
#include "legacy_app/debug/debug_windows.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/gui/gui.h"

namespace Tavo::ToolKit::Legacy {
namespace {

namespace Layout = Gui::Layout;

constexpr Rect StartingRect{0, 0, 200, 200};
constexpr float MinLogsWidth = 128;
constexpr float ScaleStep = 0.125f;

GuiStyle TightButtonStyle() {
    GuiStyle style = Gui::Skin().button;
    style.alignment = Alignment::Center;
    style.margin = {};
    return style;
}

void DrawScaleAndPause() {
    Layout::BeginHorizontal();
    if (Layout::Button("<")) GuiWindow::guiScaleFactor -= ScaleStep;
    // Read from the time scale itself, so a pause made elsewhere also offers Resume. Resuming sets
    // 1, whatever the scale was before.
    const bool isPaused = Time::Scale() == 0;
    if (Layout::Button(isPaused ? "Resume" : "Pause")) Time::SetScale(isPaused ? 1 : 0);
    if (Layout::Button(">")) GuiWindow::guiScaleFactor += ScaleStep;
    Layout::EndHorizontal();
}

void DrawFrameRate() {
    Layout::BeginHorizontal();
    DebugGUI::fps_update_delay = Layout::HorizontalSlider(DebugGUI::fps_update_delay, 0, 1);
    Layout::Button(fmt::format("{:6.2f}", DebugGUI::fps));
    Layout::EndHorizontal();
}

void DrawSceneChooser(float& level) {
    // Without scenes, 0 - 1 is lifted to 0, so that the range does not run backwards. The label
    // and the load round alike: 2.6 reads and loads 3.
    level = Layout::HorizontalSlider(level, 0, static_cast<float>(std::max(Scenes::Count() - 1, 0)));
    if (Layout::Button(fmt::format("Load level {}", RoundToInt(level)))) Scenes::Load(RoundToInt(level));
}

}  // namespace

MainDebugWindow::MainDebugWindow(Ref<DebugGUI> overlay) : debug_gui(std::move(overlay)) {
    title = "Debug";
    windowRect = StartingRect;
    current_level = static_cast<float>(std::max(Scene::Running().Index(), 0));
}

void MainDebugWindow::DrawBody() {
    DrawScaleAndPause();
    DrawFrameRate();
    DrawWindowButtons();
    DrawSceneChooser(current_level);
}

void MainDebugWindow::DrawWindowButtons() {
    if (Layout::Button("Logs")) debug_gui->wndLogs->Show();
    Layout::Button("Scene");
    Layout::Button("Object");
    for (const auto& window : debug_gui->extraWindows) {
        if (Layout::Button(window->title)) window->Show();
    }
}

LogsWindow::LogsWindow(Ref<DebugGUI> overlay) : debug_gui(std::move(overlay)), buttonStyle(TightButtonStyle()) {
    title = "Logs";
    windowRect = StartingRect;
    minWindowSize.x = MinLogsWidth;
    Center();
}

bool LogsWindow::Shows(const DebugGUI::Log& log) const {
    const bool isHidden = log.isError() ? hide_Errors : log.isWarning() ? hide_Warnings : hide_Logs;
    // The tag counts only with a filterTag set and the toggle on. An untagged message then fails
    // too, as an empty optional differs from a filled one.
    return !isHidden && (!filterTag || !use_tag_filter || log.tag == filterTag);
}

void LogsWindow::DrawToolbar() {
    Color& tint = Gui::Settings().color;
    const Color own = tint;
    const auto toggle = [&](bool isOn, const char* label, Color color) {
        tint = color.WithAlpha(isOn ? 1 : 0.5f);
        // Returns the new state: without a press, false != isOn is isOn itself, and with one, true
        // != isOn is its opposite.
        return Layout::Button(label, buttonStyle) != isOn;
    };
    Layout::BeginHorizontal();
    if (Layout::Button("Clear", buttonStyle)) DebugGUI::ClearLogs();
    use_tag_filter = toggle(use_tag_filter, "#", Colors::Green);
    // The flags say what is hidden but the buttons what is shown, hence a negation on the way in
    // and out.
    hide_Logs = !toggle(!hide_Logs, ".", DebugGUI::Log::color_log);
    hide_Warnings = !toggle(!hide_Warnings, "?", DebugGUI::Log::color_warning);
    hide_Errors = !toggle(!hide_Errors, "!", DebugGUI::Log::color_error);
    Layout::EndHorizontal();
    tint = own;
}

void LogsWindow::DrawBody() {
    if (Gui::CurrentEvent().type == GuiEventType::Layout) {
        rows = DebugGUI::logs();
        // Only the copy is filtered, so hidden messages return once their filter is lifted.
        std::erase_if(rows, [this](const DebugGUI::Log& log) { return !Shows(log); });
    }
    GuiStyle rowStyle = buttonStyle;
    rowStyle.alignment = Alignment::Left;
    GuiSettings& settings = Gui::Settings();
    const GuiSettings own = settings;
    settings.backgroundColor = Colors::Clear;
    for (const DebugGUI::Log& log : rows) {
        settings.contentColor = log.color();
        if (Layout::Button(log.logString, rowStyle))
            debug_gui->wndInfobox->ShowContent(log.logString + "\n\n" + log.stackTrace, log.color());
    }
    settings = own;
}

InfoboxWindow::InfoboxWindow() : buttonStyle(TightButtonStyle()) {
    title = "Info";
    windowRect = StartingRect;
    buttonStyle.wordWrap = true;
    Center();
}

void InfoboxWindow::ShowContent(std::string_view text, Color textColor) {
    content = Strings::Trim(text);
    color = textColor;
    Show();
}

void InfoboxWindow::DrawBody() {
    const Color own = std::exchange(Gui::Settings().contentColor, color);
    if (Layout::Button(content, buttonStyle, {.fillHeight = true})) Hide();
    Gui::Settings().contentColor = own;
}

}  // namespace Tavo::ToolKit::Legacy
