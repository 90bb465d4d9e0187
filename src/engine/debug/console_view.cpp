/*
 * Draws a page of the debug console over the whole screen with Dear ImGui: a title bar, the page's
 * rows and the log below them. Edits, switches and folded sections change the page's nodes
 * directly. Everything else the tester asks for is collected in `Wishes` and returned; a row's
 * `onUsed` is never called here, only checked for being set. The calls must stay paired and in
 * order, from the layer's `BeginFrame` to its `EndFrame`.
 */
#include "engine/debug/console_view.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/debug/log_history.h"
#include "engine/input/input_state.h"

namespace Tavo {
namespace {

using Wishes = ConsoleView::Wishes;

constexpr float LogShareOfHeight = 0.26f;
constexpr float LabelShareOfWidth = 0.42f;
const ImVec4 Red{1, 0.45f, 0.42f, 1};
const ImVec4 Yellow{1, 0.83f, 0.35f, 1};
const ImVec4 Grey{0.75f, 0.78f, 0.82f, 1};

// Also used to measure a button before it is drawn, so that the icon counts towards its width.
std::string Caption(const DebugNode& button) {
    switch (button.icon) {
        case DebugIcon::Action: return "▶ " + button.label;
        case DebugIcon::Delete: return "✖ " + button.label;
        case DebugIcon::Share: return "↗ " + button.label;
        default: return button.label;
    }
}

void Text(const std::string& text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void Text(const std::string& text, ImVec4 color) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    Text(text);
    ImGui::PopStyleColor();
}

/// True when an edit has just been completed.
bool ShowTextField(DebugNode& field) {
    // With nothing to call after an edit, the field only displays its text.
    const bool readOnly = !field.onUsed;
    ImGui::AlignTextToFramePadding();
    Text(field.label);
    // Item positions are on the screen while `SameLine` counts from the window's left edge, hence
    // the subtraction. In a window 1000 wide the input starts at 420, or further right after a
    // longer label.
    const float labelEnd = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetStyle().ItemSpacing.x;
    ImGui::SameLine(std::max(labelEnd, ImGui::GetWindowWidth() * LabelShareOfWidth));
    ImGui::SetNextItemWidth(-1);
    ImGui::PushStyleColor(ImGuiCol_Text, readOnly ? Grey : ImGui::GetStyleColorVec4(ImGuiCol_Text));
    ImGui::InputText("##text", &field.text, readOnly ? ImGuiInputTextFlags_ReadOnly : 0);
    ImGui::PopStyleColor();
    // Escape ends the edit too, but must not count as completing it.
    const bool calledOff = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
    return ImGui::IsItemDeactivatedAfterEdit() && !calledOff;
}

void ShowRows(DebugNode& parent, Wishes& wishes, bool sideBySide = false);

void ShowSection(DebugNode& section, Wishes& wishes) {
    // The node, not ImGui, remembers whether the section is open. The state is imposed before the
    // header is drawn, and a click on the header is then stored back.
    ImGui::SetNextItemOpen(!section.collapsed);
    section.collapsed = !ImGui::CollapsingHeader(section.label.c_str());
    if (section.collapsed) return;
    ImGui::Indent();
    ShowRows(section, wishes);
    ImGui::Unindent();
}

/// True when the tester has used the row.
bool ShowRow(DebugNode& row, Wishes& wishes) {
    switch (row.kind) {
        case DebugNode::Kind::Button: return ImGui::Button(Caption(row).c_str());
        case DebugNode::Kind::TextField: return ShowTextField(row);
        case DebugNode::Kind::Switch: return ImGui::Checkbox(row.label.c_str(), &row.isOn);
        // Falls through to the `false` below: folding a section is not a use, and rows used inside
        // it have already been added to the wishes.
        case DebugNode::Kind::Section: ShowSection(row, wishes);
    }
    return false;
}

/// Buttons that follow each other share a line, as far as they fit.
bool FitsBeside(const DebugNode* before, const DebugNode& row) {
    if (!before || before->kind != DebugNode::Kind::Button || row.kind != DebugNode::Kind::Button) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    // The width the button is going to take: the gap before it, its caption and the padding on
    // both sides.
    const float width = style.ItemSpacing.x + ImGui::CalcTextSize(Caption(row).c_str()).x + 2 * style.FramePadding.x;
    return ImGui::GetItemRectMax().x + width < ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x;
}

void ShowRows(DebugNode& parent, Wishes& wishes, bool sideBySide) {
    const DebugNode* before = nullptr;
    for (const Ref<DebugNode>& row : parent.children) {
        // `FitsBeside` measures from the item drawn last, so it has to be asked before this row is
        // drawn.
        if (sideBySide || FitsBeside(before, *row)) ImGui::SameLine();
        // The row's address keeps apart widgets with equal labels, such as the text fields, which
        // all use "##text".
        ImGui::PushID(row.Get());
        if (ShowRow(*row, wishes)) wishes.used.push_back(row);
        ImGui::PopID();
        before = row.Get();
    }
}

void ShowTitleBar(const ConsoleView::Content& content, Wishes& wishes) {
    wishes.close = ImGui::Button("✕ Close");
    if (content.canGoBack) {
        ImGui::SameLine();
        wishes.back = ImGui::Button("← Back");
    }
    // Side by side, the first action continues the line of the buttons above.
    ShowRows(content.page.actions, wishes, true);
    ImGui::SameLine();
    Text(content.page.title);
    if (!content.failure.empty()) {
        ImGui::PushTextWrapPos();
        Text(content.failure, Red);
        ImGui::PopTextWrapPos();
    }
    ImGui::Separator();
}

ImVec4 ColorOf(LogType type) {
    if (type == LogType::Log) return Grey;
    return type == LogType::Warning ? Yellow : Red;
}

void ShowLog(const std::deque<LogHistory::Line>& lines) {
    // Only the lines in view are drawn, which keeps a long log cheap.
    ImGuiListClipper visible;
    visible.Begin(static_cast<int>(lines.size()));
    while (visible.Step()) {
        for (int i = visible.DisplayStart; i < visible.DisplayEnd; ++i) Text(lines[i].text, ColorOf(lines[i].type));
    }
    // New lines are followed only while the log is scrolled to its end; a tester who has scrolled
    // up stays there.
    const bool isAtEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    if (isAtEnd) ImGui::SetScrollHereY(1);
}

}  // namespace

Wishes ConsoleView::Show(const Content& content, const InputState& input) {
    layer.BeginFrame(input);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

    Wishes wishes;
    ShowTitleBar(content, wishes);
    // The ID comes from the page's address, so each page keeps its own scroll position. The
    // negative height leaves room below: on a screen 1000 high, 260 for the log.
    ImGui::BeginChild(ImGui::GetID(&content.page), {0, -screen.y * LogShareOfHeight}, false,
                      ImGuiWindowFlags_NavFlattened);
    ShowRows(content.page.rows, wishes);
    ImGui::EndChild();
    ImGui::BeginChild("Log", {0, 0}, true, ImGuiWindowFlags_HorizontalScrollbar);
    content.log.Read([](const auto& lines) { ShowLog(lines); });
    ImGui::EndChild();

    // In a field, the back key only calls off the edit.
    if (input.KeyState(Key::Escape).wentDown && !wasTyping) wishes.back = true;
    // Kept for the next frame, because the Escape that ends an edit may leave no item active by
    // the time the key is checked.
    wasTyping = ImGui::IsAnyItemActive();
    ImGui::End();
    layer.EndFrame();
    return wishes;
}

}  // namespace Tavo
