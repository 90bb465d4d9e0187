#pragma once

#include "app_flow/analytics/analytics_manager.h"

namespace Tavo::Plimsy {

/// Adds up the whole seconds spent drawing and watching shows.
class MiniGameAnalytics : public IGameAnalytics {
public:
    enum class TimerMode { DrawMode, PlayMode };

    static int TimestampSinceEpoch();

    void ResetCounter() { counterStartTime = TimestampSinceEpoch(); }
    /// Books the time since the counter's start to that mode, and restarts the counter.
    void UpdateTime(TimerMode mode);

    int DrawTime() const { return drawTime; }
    int PlayTime() const { return playTime; }

private:
    int drawTime = 0;
    int playTime = 0;
    int counterStartTime = 0;
};

}  // namespace Tavo::Plimsy
