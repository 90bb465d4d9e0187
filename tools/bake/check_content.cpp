/*
 * Checks a content folder from the command line, without a display, and prints each failure to
 * stderr. The exit code is 0 when all loads, 1 for a failure or an exception, and 2 for wrong
 * arguments.
 */
#include <fmt/format.h>

#include "bake/check/content_check.h"
#include "engine/host/host.h"
#include "legacy_app/register.h"

int main(int argc, char** argv) {
    using namespace Tavo;
    if (argc != 3) {
        fmt::print(stderr, "usage: {} CONTENT SCRATCH_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        Plimsy::RegisterLegacyApp();
        // CheckContent uses the running host's library, so the host must outlive that call.
        const Host host({.application = {.dataFolder = argv[2], .contentFolder = argv[1]}, .display = Display::None});
        const std::vector<std::string> failures = Bake::CheckContent();
        for (const std::string& failure : failures) fmt::print(stderr, "error: {}\n", failure);
        return failures.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
