/*
 * Splits the wall clock's seconds between drawing and playing.
 */
#include "app_flow/analytics/mini_game_analytics.h"

#include "engine/core/wall_clock.h"
#include "engine/math/scalar.h"

namespace Tavo::Plimsy {

int MiniGameAnalytics::TimestampSinceEpoch() {
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow()).time_since_epoch().count());
}

void MiniGameAnalytics::UpdateTime(TimerMode mode) {
    const int now = TimestampSinceEpoch();
    int& total = mode == TimerMode::PlayMode ? playTime : drawTime;
    // With a start of 100 and a time of 130, adds 30 and restarts at 130. Call `ResetCounter`
    // first: from the initial 0, the whole time since the epoch would be booked.
    total = WrappingAdd(total, WrappingSubtract(now, std::exchange(counterStartTime, now)));
}

}  // namespace Tavo::Plimsy
