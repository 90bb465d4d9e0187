#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug/debug_command.h"
#include "engine/debug/debug_page.h"
#include "engine/debug/log_history.h"
#include "engine/input/key.h"

namespace Tavo {

class ConsoleView;
class InputState;

/// The testers' console: a list of commands, the pages that they open, and the log. Only a development run has one.
/// While it is open it takes all input, and the app runs on behind it.
class DebugConsole {
public:
    static constexpr Key OpeningKey = Key::F1;

    /// Lists a command under a path such as "Tools/Draw Safe Area", whose folders become sections.
    template <class Command>
    static void RegisterCommand(std::string path) {
        Catalogue()[std::move(path)] = [] { return std::make_unique<Command>(); };
    }

    /// Null unless this is a development run.
    static DebugConsole* Current();
    /// A few lines about the app and the device, to head what a page shares.
    static std::string AppAndDeviceSummary();

    DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;
    ~DebugConsole();

    /// True from the console's first frame on.
    bool AreCommandsCreated() const { return !pages.empty(); }
    /// Asks every command to store its fields.
    void StoreCommandFields() const;

    bool IsOpen() const { return input != nullptr; }
    /// Shows the page that was last in view.
    void Open();
    void Close();

    /// The page in view; at first the list of commands.
    DebugPage& Page() const { return *pages.at(pages.size() - 1); }
    void PushPage(Ref<DebugPage> page);
    /// Goes to the page before; from the list of commands it closes the console.
    void Back();

    /// Does what a press or an edit of the row does. A failure is logged and shown.
    void Use(const Ref<DebugNode>& row);
    /// Why the last row that was used failed; empty when it did not.
    const std::string& Failure() const { return failure; }
    const LogHistory& Log() const { return log; }

    // For the host.

    /// Where the devices' events are to go instead of the app; null while the console is closed.
    InputState* CapturedInput() const { return input.get(); }
    /// Answers the input and draws over the finished picture.
    void RunFrame();

private:
    using Factory = std::function<std::unique_ptr<DebugCommand>()>;
    static std::map<std::string, Factory>& Catalogue();

    void CreateCommands();
    void Run(DebugCommand& command);
    void Show();

    LogHistory log;
    std::vector<std::unique_ptr<DebugCommand>> commands;
    std::vector<Ref<DebugPage>> pages;
    std::string failure;
    std::unique_ptr<InputState> input;
    std::unique_ptr<ConsoleView> view;
};

}  // namespace Tavo
