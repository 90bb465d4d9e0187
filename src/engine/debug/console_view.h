#pragma once

#include <string>
#include <vector>

#include "engine/debug/debug_page.h"
#include "engine/debug/imgui_layer.h"

namespace Tavo {

class LogHistory;

/// The look of the open console: a title bar, the page, and the log beneath.
class ConsoleView {
public:
    /// What is shown.
    struct Content {
        DebugPage& page;
        bool canGoBack;
        const std::string& failure;
        const LogHistory& log;
    };

    /// What the tester did. It is carried out afterwards, since a handler may throw or change the page.
    struct Wishes {
        std::vector<Ref<DebugNode>> used;
        bool back = false;
        bool close = false;
    };

    Wishes Show(const Content& content, const InputState& input);

private:
    ImGuiLayer layer;
    bool wasTyping = false;
};

}  // namespace Tavo
