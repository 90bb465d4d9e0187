/*
 * Runs the built program as a process of its own, with command lines and environments that must
 * make it fail, and once with a good command that SIGTERM interrupts. Each run prints into one
 * file of a temporary folder, and the tests judge the exit status and the text found there.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "journeys/desktop.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

using Words = std::vector<std::string>;

class CommandLine : public testing::Test {
protected:
    const Testing::TemporaryFolder folder;
    const Path program = Testing::BuildFolder() / "plimsy";
    const Path data = folder.Path() / "data";
    const Path output = folder.Path() / "output.txt";
    const std::string unseen = "SDL_VIDEODRIVER=offscreen";
};

TEST_F(CommandLine, WhatPreventsAStartIsOneLineAndAFailure) {
    const Path withoutContent = folder.Path() / "plimsy";
    std::filesystem::copy_file(program, withoutContent);
    // Program creates `output` before it forks, so the case that names it as the data folder meets
    // an existing regular file, where no folder can be made.
    const struct {
        Words command;
        const char* complaint;
    } cases[] = {
        {{program, "--colour"}, "--colour"},
        {{program, "--size", "12"}, "WIDTHxHEIGHT"},
        {{program, "--data-dir", ""}, "--data-dir"},
        {{unseen, program, "--data-dir", output}, "Cannot create"},
        {{unseen, program, "--data-dir", "/proc"}, "not writable"},
        {{unseen, program, "--data-dir", data, "--scenes", "absent"}, "no scene list"},
        {{unseen, withoutContent, "--data-dir", data}, "content is missing"},
        {{"SDL_VIDEODRIVER=x11", "DISPLAY=", program, "--data-dir", data}, "no display"},
    };
    for (const auto& [command, complaint] : cases) {
        const int status = Testing::Program(command, output).Wait();
        const std::string printed = Files::ReadText(output);
        // WEXITSTATUS has a meaning only after WIFEXITED, so a death by signal counts as a failure
        // of the test too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << complaint;
        EXPECT_THAT(printed, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    }
}

TEST_F(CommandLine, ASignalDuringTheStartQuitsInOrder) {
    Testing::Program plimsy({unseen, program, "--data-dir", data, "--size", "320x240"}, output);
    // The folder does not exist beforehand, so its appearance proves that the start is under way
    // when the signal is sent.
    Testing::Await("the data folder", [&] { return Files::FolderExists(data); });
    EXPECT_EQ(plimsy.AskToQuit(), 0);
    EXPECT_THAT(Files::ReadText(output), Not(testing::HasSubstr("error: ")));
}

}  // namespace
}  // namespace Tavo::Plimsy
