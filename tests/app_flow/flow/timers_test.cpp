/*
 * Checks two timers against the host's simulated time: one is ticked by hand after each frame, the
 * other reads the wall clock.
 */
#include <gtest/gtest.h>

#include "app_flow/managers/log_factory.h"
#include "app_flow/timers/session_timer.h"
#include "app_flow/timers/simple_time_span_timer.h"
#include "engine/core/time.h"
#include "support/test_host.h"

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {
namespace {

using namespace std::chrono_literals;

TEST(SessionTimer, CountsOnlyWhileStartedAndEndsOnce) {
    Testing::TestHost host;
    SessionTimer timer(New<ToolkitWrappers::Logger::LogFactory>());
    int ends = 0;
    timer.OnTimerEnd.Subscribe([&] { ++ends; });
    const auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            host.Step();
            timer.Tick();
        }
    };

    timer.Initialize(1);
    timer.StartTimer();
    tick(30);
    timer.PauseTimer();
    tick(60);
    // Thirty frames make half a second; the sixty ticked while paused add nothing.
    EXPECT_NEAR(timer.CurrentTime(), 0.5f, 0.001f);

    timer.StartTimer();
    tick(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.CurrentTime(), 1);
}

TEST(SimpleTimeSpanTimer, ARestartMeasuresAnewAndEndsOnce) {
    Testing::TestHost host;
    // Ties the wall clock to the host's time, so that stepping frames moves it on.
    WallClock::SetSource([] { return DateTime(TimeSpan(static_cast<std::int64_t>(Time::PreciseRealNow() * 1e6))); });
    SimpleTimeSpanTimer timer;
    int ends = 0;
    timer.OnTimerEnd.Subscribe([&] { ++ends; });

    timer.Initialize(3500ms);
    timer.StartTimer();
    host.StepSeconds(2.5);
    timer.PauseTimer();
    timer.StartTimer();
    // By the end of this step 5.9 seconds have passed since the first start but only 3.4 since the
    // second, just short of 3.5, so no end is due yet.
    host.StepSeconds(3.4);
    EXPECT_EQ(ends, 0);
    host.StepSeconds(2);
    EXPECT_EQ(ends, 1);
    host.StepSeconds(5);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
