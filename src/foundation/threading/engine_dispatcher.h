#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/singletons/lazy_singleton.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::ToolKit {

/// Takes actions from any thread, and runs them on the main thread in its next frame step, in order of arrival.
/// One that throws is logged, and the rest run. Empty actions are ignored.
class EngineDispatcher : public LazySingleton<EngineDispatcher> {
public:
    static void Dispatch(std::function<void()> action);
    static void Dispatch(std::vector<std::function<void()>> actions);

    /// Creates the component; runs by itself after the first scene has loaded. Until then actions wait.
    static void Initialize();

private:
    void EachFrame() override;
};

namespace Core {

/// The container's dispatcher, which has a queue of its own and also runs routines.
class EngineDispatcher : public Component, public IRoutineRunner {
public:
    static void Dispatch(std::function<void()> action);
    static void Dispatch(std::vector<std::function<void()>> actions);

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& handle) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}  // namespace Core
}  // namespace Tavo::ToolKit
