#pragma once

#include <string>

#include "app_flow/timers/timer_contracts.h"
#include "interaction/data/log_factory_contract.h"

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {

/// Counts down in frame time, as its owner ticks it.
class SessionTimer : public ITimer, public ITimerSimple {
public:
    explicit SessionTimer(Ref<ToolKit::ILogFactory> logFactory) : logger(logFactory->CreateFor<SessionTimer>()) {}

    void Initialize(float seconds) override { defaultSeconds = currentSeconds = seconds; }
    float CurrentTime() const override { return currentSeconds; }

    void StartTimer() override;
    void PauseTimer() override { isCounting = false; }
    void ResetTimer() override { currentSeconds = defaultSeconds; }
    /// Once a frame. At zero the timer stops, and is back at its full length.
    void Tick();

    std::string ToString() const;

private:
    ToolKit::ILog& logger;
    float defaultSeconds = 0;
    float currentSeconds = 0;
    bool isCounting = false;
};

}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
