/*
 * Carries work from any thread to the frame step through two separate queues, one for each
 * dispatcher. Dispatch is static and needs no component, so actions wait until the matching
 * component's EachFrame takes the whole batch and runs it.
 */
#include "foundation/threading/engine_dispatcher.h"

#include <mutex>
#include <utility>

#include "engine/core/engine_log.h"
#include "engine/core/event.h"

namespace Tavo::ToolKit {
namespace {

/// Filled by any thread, and drained by the main one.
class CallQueue {
public:
    void Add(Action action) {
        if (!action) return;
        const std::lock_guard guard(locker);
        waiting.push_back(std::move(action));
    }

    void Add(std::vector<Action> actions) {
        // The lock is taken anew for each action, so another thread's actions may land between
        // these, though these keep their own order.
        for (Action& action : actions) Add(std::move(action));
    }

    /// Runs outside the lock, so what the actions add waits for the next drain.
    void Drain() {
        for (Action& action : TakeAll()) Guarded(action);
    }

private:
    std::vector<Action> TakeAll() {
        const std::lock_guard guard(locker);
        // Swapping the list out lets the actions run unlocked; this mutex is not recursive, so an
        // action that dispatched under it would lock it twice.
        return std::exchange(waiting, {});
    }

    std::mutex locker;
    std::vector<Action> waiting;
};

// Constant initialization makes both queues ready before any dynamic initializer runs, so even
// those may dispatch.
constinit CallQueue toolkitQueue;
constinit CallQueue coreQueue;

}  // namespace

void EngineDispatcher::Dispatch(Action action) { toolkitQueue.Add(std::move(action)); }
void EngineDispatcher::Dispatch(std::vector<Action> actions) { toolkitQueue.Add(std::move(actions)); }
void EngineDispatcher::Initialize() { Instance(); }
void EngineDispatcher::EachFrame() { toolkitQueue.Drain(); }

void Core::EngineDispatcher::Dispatch(Action action) { coreQueue.Add(std::move(action)); }
void Core::EngineDispatcher::Dispatch(std::vector<Action> actions) { coreQueue.Add(std::move(actions)); }
void Core::EngineDispatcher::EachFrame() { coreQueue.Drain(); }

RoutineHandle Core::EngineDispatcher::StartRoutine(Routine routine) {
    // The qualified name reaches the base's version; without it this override would call itself
    // without end.
    return Component::StartRoutine(std::move(routine));
}

void Core::EngineDispatcher::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Core::EngineDispatcher::WhenCreated() {
    // Leaves any parent first, so that the object's life does not hang on the parent's.
    transform().SetParent(nullptr);
    sceneObject().SurviveSceneLoads();
}

}  // namespace Tavo::ToolKit
