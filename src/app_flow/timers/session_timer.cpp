/*
 * Runs a countdown that starts on request, loses the frame time at each tick and rearms itself at
 * the end.
 */
#include "app_flow/timers/session_timer.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {

void SessionTimer::StartTimer() {
    isCounting = true;
    logger.Info("Starting timer: " + ToString());
}

void SessionTimer::Tick() {
    if (!isCounting) return;
    currentSeconds -= Time::Delta();
    if (currentSeconds > 0) return;
    // Stopped and refilled before the event, so that a handler can start or initialize the timer
    // again without having its change overwritten.
    PauseTimer();
    ResetTimer();
    OnTimerEnd();
    logger.Info("Timer finished: " + ToString());
}

std::string SessionTimer::ToString() const {
    return Format("Timer defaultTime ({0}) current time left ({1}) isCounting({2})", defaultSeconds, currentSeconds,
                  isCounting);
}

}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
