/*
 * Remembers one thread as the main one and runs actions there, directly or through the dispatcher.
 */
#include "services/logging/engine_dispatcher_extension.h"

#include <thread>

#include "foundation/threading/engine_dispatcher.h"

namespace Tavo::ToolKit::EngineDispatcherExtension {
namespace {

std::thread::id MainThread() {
    // Set once, by whichever thread gets here first, so Initialize must run on the main thread
    // before another thread calls IsMainThread or Execute.
    static const std::thread::id first = std::this_thread::get_id();
    return first;
}

}  // namespace

void Initialize() { MainThread(); }

bool IsMainThread() { return std::this_thread::get_id() == MainThread(); }

void Execute(std::function<void()> action) {
    if (!IsMainThread()) return EngineDispatcher::Dispatch(std::move(action));
    if (action) action();
}

}  // namespace Tavo::ToolKit::EngineDispatcherExtension
