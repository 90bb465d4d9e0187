/*
 * Logs the same three messages under both terminal settings, comparing what reaches the error
 * stream with what a listener counts. The setting filters the printing, while the listener hears
 * three messages in both rounds, six in all.
 */
#include "engine/core/terminal.h"

#include <gtest/gtest.h>

namespace Tavo {
namespace {

TEST(Terminal, CanBeKeptToErrorsWhileListenersHearEverything) {
    int heard = 0;
    const int listener = EngineLog::AddListener([&](LogType, std::string_view) { ++heard; });
    const std::pair<bool, const char*> cases[] = {{true, "error: c\n"}, {false, "a\nwarning: b\nerror: c\n"}};
    for (const auto& [errorsOnly, printed] : cases) {
        Terminal::ShowErrorsOnly(errorsOnly);
        testing::internal::CaptureStderr();
        EngineLog::Info("a");
        EngineLog::Warning("b");
        EngineLog::Error("c");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), printed);
    }
    EXPECT_EQ(heard, 6);
    // The listener refers to a local variable, so it must go before the test returns.
    EngineLog::RemoveListener(listener);
}

}  // namespace
}  // namespace Tavo
