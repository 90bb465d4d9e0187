#pragma once

#include "engine/core/event.h"
#include "engine/core/wall_clock.h"

namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule {

/// A countdown.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void StartTimer() = 0;
    virtual void PauseTimer() = 0;
    virtual void ResetTimer() = 0;

    Event<> OnTimerEnd;
};

/// A countdown's length in seconds.
class ITimerSimple {
public:
    virtual ~ITimerSimple() = default;

    virtual float CurrentTime() const = 0;
    virtual void Initialize(float seconds) = 0;
};

/// A countdown's length as a time span.
class ITimerSimpleTimeSpan {
public:
    virtual ~ITimerSimpleTimeSpan() = default;

    virtual TimeSpan GetRemainingTime() const = 0;
    virtual void Initialize(TimeSpan time) = 0;
};

/// A countdown to a date.
class ITimerDateTime {
public:
    virtual ~ITimerDateTime() = default;

    virtual void RegisterInvokeDate(DateTime date) = 0;
    virtual void UpdateInvokeDate(DateTime date) = 0;
    virtual DateTime GetInvokeDate() const = 0;
    virtual TimeSpan GetRemainingTime() const = 0;
};

}  // namespace Tavo::Plimsy::Infrastructure::Managers::TimerModule
