#include "journeys/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Tavo::Plimsy {
namespace {

/// A short run by default; `make soak` sets the seed and the frames.
MonkeyRun RunFromEnvironment(bool legacy) {
    MonkeyRun run{.legacy = legacy};
    if (const char* seed = std::getenv("PLIMSY_MONKEY_SEED")) run.seed = std::stoull(seed);
    if (const char* frames = std::getenv("PLIMSY_MONKEY_FRAMES")) run.frames = std::stoi(frames);
    return run;
}

TEST(Monkey, CannotBreakTheApp) { PlayMonkey(RunFromEnvironment(false)); }

TEST(Monkey, CannotBreakTheOlderApp) { PlayMonkey(RunFromEnvironment(true)); }

}  // namespace
}  // namespace Tavo::Plimsy
