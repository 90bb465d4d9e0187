/*
 * Runs a development host and checks two tools of the debug console: a scene component that opens
 * it, and a console command that starts the remote configuration or records its failure.
 */
#include <gtest/gtest.h>

#include "services/remote_config/remote_config.h"
#include "support/console_driver.h"
#include "support/remote_texts.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

using namespace Testing;

TEST(DebugConsoleShowTrigger, OpensTheConsoleOnceWhenItHasItsCommands) {
    TestHost host({.development = true});
    DebugConsole& console = *DebugConsole::Current();
    host.Spawn(R"({"components": {"DebugConsoleShowTrigger": {}}})");
    ASSERT_TRUE(host.StepUntil([&] { return console.IsOpen(); }, 2));
    // Further steps after closing would open the console again if the trigger kept asking for it.
    console.Close();
    host.Step(3);
    EXPECT_FALSE(console.IsOpen());
}

TEST(DebugConsoleSetDebugProperty, StartsTheRemoteConfigurationOrSaysWhyNot) {
    TestHost host({.development = true});
    host.ExpectError("There are no remote config clients");
    Console::Run("SetDebugProperty");
    EXPECT_TRUE(DebugConsole::Current()->Failure().starts_with("There are no remote config clients"));
    EXPECT_FALSE(ToolKit::RemoteConfig::IsInitialized());

    // With a client registered, the same command now succeeds.
    RemoteTexts::Register();
    Console::Run("SetDebugProperty");
    host.Step(2);
    EXPECT_TRUE(ToolKit::RemoteConfig::IsInitialized());
}

}  // namespace
}  // namespace Tavo::Plimsy
