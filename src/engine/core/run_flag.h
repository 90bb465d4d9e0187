#pragma once

#include <atomic>

namespace Tavo {

/// A flag that stays raised for the rest of one run of the app. A process that starts the engine again, as the
/// benchmarks do, finds it lowered.
class RunFlag {
public:
    /// For the application's start.
    static void LowerAll() { ++currentRun; }

    void Raise() { raisedInRun = currentRun.load(); }
    explicit operator bool() const { return raisedInRun == currentRun; }

private:
    static inline std::atomic<int> currentRun = 0;
    std::atomic<int> raisedInRun = -1;
};

}  // namespace Tavo
