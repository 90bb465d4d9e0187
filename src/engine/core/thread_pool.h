#pragma once

#include <functional>

/// Worker threads for computations that must not hold up a frame. Work must not touch scene objects or assets.
namespace Tavo::ThreadPool {

/// Runs `work` on some worker, starting items in order of arrival. An exception that escapes it is logged.
void Queue(std::function<void()> work);

/// Blocks until all queued work has run. Not to be called from a worker.
void WaitUntilIdle();

/// Finishes the queued work and ends the workers; a later `Queue` starts new ones.
void Shutdown();

}  // namespace Tavo::ThreadPool
