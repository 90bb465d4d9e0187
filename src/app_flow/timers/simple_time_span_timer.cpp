#include "app_flow/timers/simple_time_span_timer.h"

#include <fmt/chrono.h>

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {

void SimpleTimeSpanTimer::StartTimer() {
    countdown.Stop();
    // The handle is kept before the first step, in which an end handler may already start the timer again.
    Routines::Start(*this, CountDown(WallClock::LocalNow()), [this](const RoutineHandle& it) { countdown = it; });
}

Routine SimpleTimeSpanTimer::CountDown(DateTime startTime) {
    while (currentTimeLeft > TimeSpan::zero()) {
        currentTimeLeft = defaultTime - (WallClock::LocalNow() - startTime);
        co_await RealSeconds(1);
    }
    OnTimerEnd();
}

std::string SimpleTimeSpanTimer::ToString() const {
    const auto seconds = [](TimeSpan span) { return std::chrono::duration_cast<std::chrono::seconds>(span); };
    return fmt::format("Timer defaultTime ({:%T}) current time left ({:%T}))", seconds(defaultTime),
                       seconds(currentTimeLeft));
}

}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
