#pragma once

#include <string>

#include "app_flow/timers/timer_contracts.h"
#include "engine/core/routine.h"

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {

/// Counts down by the wall clock, which it reads once a second.
class SimpleTimeSpanTimer : public Tracked, public ITimer, public ITimerSimpleTimeSpan {
public:
    void Initialize(TimeSpan time) override { defaultTime = currentTimeLeft = time; }
    TimeSpan GetRemainingTime() const override { return currentTimeLeft; }

    /// Measures the full length from now, also after a pause.
    void StartTimer() override;
    void PauseTimer() override { countdown.Stop(); }
    void ResetTimer() override { currentTimeLeft = defaultTime; }

    std::string ToString() const;

private:
    Routine CountDown(DateTime startTime);

    TimeSpan defaultTime{};
    TimeSpan currentTimeLeft{};
    RoutineHandle countdown;
};

}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
