/*
 * Measures a wait by storing its start and length and comparing them with the real clock on
 * request.
 */
#pragma once

#include "engine/core/time.h"

namespace Tavo::Plimsy::PopUpSystem {

/// The wait between promotional pop-ups.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void SetTimer(float seconds) = 0;
    virtual bool GetTimeIsOver() const = 0;
};

/// Waits in real time.
class ApplicationTimer : public ITimer {
public:
    void SetTimer(float seconds) override {
        startTime = Time::RealNow();
        waitTime = seconds;
    }
    // Started at 100 for 30 seconds, the wait is over just after 130, not at 130.
    bool GetTimeIsOver() const override { return Time::RealNow() > startTime + waitTime; }

private:
    float startTime = 0;
    float waitTime = 0;
};

}  // namespace Tavo::Plimsy::PopUpSystem
