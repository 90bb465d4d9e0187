/*
 * Drives the debug console through simulated input and checks what the app sees meanwhile. Small
 * commands registered by type count their runs, throw, or push a form page, and they leave their
 * traces in variables of this file. The console exists only in hosts started for development;
 * while open it covers the screen and keeps input to itself. It closes after a command unless that
 * command fails or asks it to stay.
 */
#include "engine/debug/debug_console.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/console_driver.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using namespace Testing;

int runs = 0;
std::vector<std::string> edits;

struct Count : DebugCommand {
    void Execute() override { ++runs; }
};

struct Fail : DebugCommand {
    void Execute() override { throw std::runtime_error("Out of crayons"); }
};

struct OpenForm : DebugCommand {
    void Execute() override {
        const auto page = New<DebugPage>("Form");
        page->rows.AddTextField("Name", "cat", [](DebugNode& field) { edits.push_back(field.text); });
        // Without this the console would close after the command and the pushed page could not be
        // used.
        closesConsole = false;
        DebugConsole::Current()->PushPage(page);
    }
};

/// Where the first row of a page begins, and where its field is.
const Vector2 FirstButton{50, 720 - 76};
const Vector2 FirstField{1000, 720 - 76};

TEST(DebugConsole, IsAbsentFromAnOrdinaryRun) {
    TestHost host;
    // Without the development option the key opens nothing, and the click goes to the app.
    host.user.Press(DebugConsole::OpeningKey);
    host.user.MouseDown({5, 5});
    host.Step();
    EXPECT_EQ(DebugConsole::Current(), nullptr);
    EXPECT_TRUE(Input::MouseButton(0).held);
}

TEST(DebugConsole, CoversTheAppAndTakesItsInputUntilACommandHasRun) {
    DebugConsole::RegisterCommand<Count>("Count");
    TestHost host({.graphics = true, .development = true});
    AddPixelCamera(Colors::White);
    host.user.FingerDown({600, 300}, 1);
    host.user.Press(DebugConsole::OpeningKey);
    EXPECT_LT(ScreenPixel(640, 400).g, 60);
    EXPECT_FALSE(Input::MouseButton(0).held) << "a press from before is let go";

    // The key goes down while the console is open, so the app must not see it as held.
    host.user.FingerUp(1);
    host.user.KeyDown(Key::A);
    host.Step(2);
    EXPECT_FALSE(Input::AnyKeyHeld());
    host.user.Tap(FirstButton);
    host.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(LooksLike(ScreenPixel(640, 400), Colors::White));

    host.user.MouseDown({5, 5});
    host.Step();
    EXPECT_TRUE(Input::MouseButton(0).wentDown);
}

TEST(DebugConsole, ReportsAnEditOnceItIsCompleteAndGoesBackPageByPage) {
    DebugConsole::RegisterCommand<OpenForm>("Form");
    TestHost host({.development = true});
    DebugConsole& console = *DebugConsole::Current();
    Console::Run("Form");
    host.Step(2);

    // Enter keeps the first é. The second round types another é, which Escape drops, so the text
    // is again caté and edits holds one entry. That Escape leaves the field but not the page.
    for (const Key ending : {Key::Enter, Key::Escape}) {
        host.user.Click(FirstField);
        host.user.Type("é");
        host.StepSeconds(0.5);
        host.user.Press(ending);
        EXPECT_EQ(Console::Row("Name")->text, "caté");
    }
    EXPECT_EQ(edits, std::vector<std::string>{"caté"});

    host.user.Press(Key::Escape);
    EXPECT_TRUE(console.IsOpen() && console.Page().title == "Commands");
    host.user.Press(Key::Escape);
    // The Escape that closes the console is hidden from the app as well, including its release.
    EXPECT_FALSE(console.IsOpen() || Input::KeyState(Key::Escape).wentUp);
}

TEST(DebugConsole, StaysOpenToShowAFailureAndKeepsTheLatestOfTheLog) {
    DebugConsole::RegisterCommand<Fail>("Tools/Deep/Fail");
    TestHost host({.development = true});
    DebugConsole& console = *DebugConsole::Current();
    // The message splits into Capacity + 1 lines, and the failure adds one more. The oldest lines
    // drop out, so last becomes the line before the final one.
    EngineLog::Info("first" + std::string(LogHistory::Capacity, '\n') + "last");
    host.ExpectError("Out of crayons");
    Console::Run("Fail");
    host.Step(2);

    EXPECT_TRUE(console.IsOpen());
    EXPECT_EQ(console.Failure(), "Out of crayons");
    console.Log().Read([](const auto& lines) {
        // Stops here on a wrong size, since the next checks index from the end.
        ASSERT_EQ(lines.size(), LogHistory::Capacity);
        EXPECT_EQ(lines[lines.size() - 2].text, "last");
        EXPECT_EQ(lines.back().type, LogType::Exception);
    });
}

}  // namespace
}  // namespace Tavo
