#pragma once

#include <string>
#include <vector>

#include "engine/debug/debug_console.h"

/// Works the debug console's rows by their labels. The host needs `development`.
namespace Tavo::Testing::Console {

inline Ref<DebugNode> FindRow(const DebugNode& parent, std::string_view labelStart, bool section) {
    for (const Ref<DebugNode>& child : parent.children) {
        if (child->label.starts_with(labelStart) && (child->kind == DebugNode::Kind::Section) == section) return child;
        if (const Ref<DebugNode> found = FindRow(*child, labelStart, section)) return found;
    }
    return nullptr;
}

/// The first button, field or switch of the page in view whose label begins so.
inline Ref<DebugNode> Row(std::string_view labelStart) {
    const DebugPage& page = DebugConsole::Current()->Page();
    const Ref<DebugNode> row = FindRow(page.rows, labelStart, false);
    return row ? row : FindRow(page.actions, labelStart, false);
}

inline Ref<DebugNode> Section(std::string_view titleStart) {
    return FindRow(DebugConsole::Current()->Page().rows, titleStart, true);
}

inline void Press(std::string_view label) { DebugConsole::Current()->Use(Row(label)); }

inline void Edit(std::string_view label, std::string text) {
    Row(label)->text = std::move(text);
    Press(label);
}

/// Opens the console and runs a command.
inline void Run(std::string_view command) {
    DebugConsole& console = *DebugConsole::Current();
    while (console.IsOpen()) console.Back();
    console.Open();
    Press(command);
}

/// A section's rows, each as "label=text".
inline std::vector<std::string> Listed(std::string_view titleStart) {
    std::vector<std::string> lines;
    for (const Ref<DebugNode>& row : Section(titleStart)->children) lines.push_back(row->label + "=" + row->text);
    return lines;
}

}  // namespace Tavo::Testing::Console
