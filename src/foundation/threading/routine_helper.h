#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Tavo::ToolKit {

/// Runs routines for those who have no component of their own.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& handle) = 0;
};

/// Runs routines on a carrier object that survives scene loads, and makes the common ones: wait, then call back.
namespace RoutineHelper {

RoutineHandle StartRoutine(Routine routine);
void StopRoutine(const RoutineHandle& handle);

// These only make the routine, which is still to be started. The callback may be empty.

/// Waits scaled seconds.
Routine WaitThenCallback(float time, std::function<void()> callback);
/// Waits frames; with none, it calls back as it is started.
Routine WaitThenCallback(int frame, std::function<void()> callback);
/// Any other kind of number would leave open which of the two is meant.
Routine WaitThenCallback(auto amount, std::function<void()> callback) = delete;

Routine WaitEndOfFrameThenCallback(std::function<void()> callback);

}  // namespace RoutineHelper
}  // namespace Tavo::ToolKit
