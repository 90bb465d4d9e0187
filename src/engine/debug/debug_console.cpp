/*
 * Runs the console from one call a frame: `RunFrame` makes the commands once, answers the opening
 * key, and draws if the console is open. The view only reports what the tester did, and `Show`
 * then carries it out through `Use`, `Back` and `Close`. Being open is no flag but the existence
 * of `input`, which `Open` makes and `Close` drops. The pages form a stack with the list of
 * commands at the bottom.
 */
#include "engine/debug/debug_console.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/debug/console_view.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Tavo {
namespace {

DebugConsole* current = nullptr;

DebugNode& SectionIn(DebugNode& parent, std::string_view title) {
    const auto found = std::ranges::find_if(parent.children, [&](const Ref<DebugNode>& child) {
        return child->kind == DebugNode::Kind::Section && child->label == title;
    });
    return found != parent.children.end() ? **found : *parent.AddSection(std::string(title));
}

void AddButtonAt(DebugNode& root, std::string_view path, Action onPressed) {
    const std::vector<std::string_view> words = Strings::Split(path, '/');
    DebugNode* section = &root;
    // All words but the last name sections: "Tools/Draw Safe Area" finds or adds the section
    // "Tools" and leaves "Draw Safe Area" for the button.
    for (size_t i = 0; i + 1 < words.size(); ++i) section = &SectionIn(*section, words[i]);
    section->AddButton(std::string(words.back()), std::move(onPressed), DebugIcon::Action);
}

}  // namespace

std::map<std::string, DebugConsole::Factory>& DebugConsole::Catalogue() {
    static std::map<std::string, Factory> catalogue;
    return catalogue;
}

DebugConsole* DebugConsole::Current() { return current; }

std::string DebugConsole::AppAndDeviceSummary() {
    const ApplicationInfo& app = Application::Info();
    return fmt::format("App: {} {} ({})\nDevice: {}\nScreen: {}x{}", app.productName, app.version, app.identifier,
                       Device::Current().Description(), Screen::Width(), Screen::Height());
}

DebugConsole::DebugConsole() { current = this; }

DebugConsole::~DebugConsole() { current = nullptr; }

void DebugConsole::CreateCommands() {
    if (AreCommandsCreated()) return;
    // The page goes in before any factory runs, so `AreCommandsCreated` is already true if one of
    // them calls back into the console.
    DebugPage& list = *pages.emplace_back(New<DebugPage>("Commands"));
    for (const auto& [path, create] : Catalogue()) {
        Guarded([&] {
            // The button holds a reference to the command. It stays good as `commands` grows,
            // because the vector moves only the owning pointers.
            DebugCommand& command = *commands.emplace_back(create());
            AddButtonAt(list.rows, path, [this, &command] { Run(command); });
        });
    }
}

void DebugConsole::StoreCommandFields() const {
    for (const auto& command : commands) command->StoreFields();
}

void DebugConsole::Run(DebugCommand& command) {
    // If this throws, the closing below is skipped, and `Use` records the failure.
    command.Execute();
    if (command.closesConsole) Close();
}

void DebugConsole::Open() {
    if (IsOpen()) return;
    CreateCommands();
    input = std::make_unique<InputState>();
    Page().OnPrepareToShow();
}

void DebugConsole::Close() {
    input.reset();
    view.reset();
    failure.clear();
}

void DebugConsole::PushPage(Ref<DebugPage> page) {
    CreateCommands();
    // Prepared before it is added, so a page that throws here never comes into view.
    page->OnPrepareToShow();
    pages.push_back(std::move(page));
}

void DebugConsole::Back() {
    if (pages.size() <= 1) return Close();
    failure.clear();
    pages.pop_back();
    Page().OnPrepareToShow();
}

void DebugConsole::Use(const Ref<DebugNode>& row) {
    failure.clear();
    const Ref<DebugNode> kept = row;  // Its handler may take it off its page.
    try {
        if (kept->onUsed) kept->onUsed(*kept);
    } catch (const std::exception& error) {
        failure = error.what();
        EngineLog::Exception(error);
    }
}

void DebugConsole::RunFrame() {
    CreateCommands();
    // While the console is open the devices' events go to `input`, so the key that closes it must
    // be read there.
    const bool toggled = (IsOpen() ? input->KeyState(OpeningKey) : Input::KeyState(OpeningKey)).wentDown;
    if (toggled) IsOpen() ? Close() : Open();
    if (IsOpen()) Show();
}

void DebugConsole::Show() {
    if (!view) view = std::make_unique<ConsoleView>();
    const ConsoleView::Wishes wishes = view->Show({Page(), pages.size() > 1, failure, log}, *input);
    for (const Ref<DebugNode>& row : wishes.used) Use(row);
    if (wishes.back) Back();
    if (wishes.close) Close();
}

}  // namespace Tavo
