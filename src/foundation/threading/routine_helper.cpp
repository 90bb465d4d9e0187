/*
 * Runs routines on one shared scene object, and builds the delayed callbacks from a single
 * coroutine that differs only in its wait. The object is made when a routine is started, not when
 * one is built.
 */
#include "foundation/threading/routine_helper.h"

#include <utility>

#include "engine/scene/component.h"

namespace Tavo::ToolKit::RoutineHelper {
namespace {

/// Does nothing but carry routines.
class VoidBehaviour : public Component {};

// The reference is tested at each call, so an empty one gets a new carrier.
VoidBehaviour& Carrier() {
    static Ref<VoidBehaviour> routineHandler;
    if (!routineHandler) {
        const Ref<SceneObject> object = SceneObject::Create("__routineHandler");
        object->SurviveSceneLoads();
        routineHandler = object->AddComponent<VoidBehaviour>();
    }
    return *routineHandler;
}

// Both parameters are taken by value, so that the coroutine's frame owns them through the wait; a
// reference could dangle by then.
Routine CallBackAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    if (callback) callback();
}

}  // namespace

RoutineHandle StartRoutine(Routine routine) { return Carrier().StartRoutine(std::move(routine)); }

void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

Routine WaitThenCallback(float time, std::function<void()> callback) {
    return CallBackAfter(Seconds(time), std::move(callback));
}

Routine WaitThenCallback(int frame, std::function<void()> callback) {
    return CallBackAfter(Frames(frame), std::move(callback));
}

Routine WaitEndOfFrameThenCallback(std::function<void()> callback) {
    return CallBackAfter(EndOfFrame(), std::move(callback));
}

}  // namespace Tavo::ToolKit::RoutineHelper
