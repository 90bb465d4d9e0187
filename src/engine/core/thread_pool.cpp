/*
 * Runs queued work on up to four threads that share one queue under one mutex. `Queue` adds an
 * item and may start a worker, workers take items from the front, and `unfinished` counts items
 * both waiting and running, which is what the two blocking calls wait on.
 */
#include "engine/core/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine_log.h"

namespace Tavo::ThreadPool {
namespace {

// With 8 cores the limit below comes to 4 workers; with 1 core, or a count reported as 0, it is 1.
constexpr unsigned MaxWorkers = 4;

/// The queue and its workers, which start as work arrives.
class Pool {
public:
    ~Pool() { Shutdown(); }

    void Queue(std::function<void()> work) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        // A new worker starts only when unfinished items outnumber the workers, so idle ones are
        // used first.
        if (++unfinished > workers.size() && workers.size() < workerLimit) workers.emplace_back([this] { Work(); });
        workArrived.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        becameIdle.wait(lock, [this] { return unfinished == 0; });
    }

    void Shutdown() {
        std::unique_lock lock(mutex);
        becameIdle.wait(lock, [this] { return unfinished == 0; });
        stopping = true;
        workArrived.notify_all();
        // Workers need the mutex to leave, so they are moved out and joined without it.
        auto leaving = std::exchange(workers, {});
        lock.unlock();
        for (std::thread& worker : leaving) worker.join();
        lock.lock();
        stopping = false;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            workArrived.wait(lock, [this] { return stopping || !queue.empty(); });
            // Queued work goes before stopping: only an empty queue lets a worker leave.
            if (queue.empty()) return;
            auto work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            Guarded(std::exchange(work, nullptr));  // What it captured goes before anyone is told that it is done.
            lock.lock();
            if (--unfinished == 0) becameIdle.notify_all();
        }
    }

    /// One core is left to the main thread.
    const size_t workerLimit = std::clamp(std::thread::hardware_concurrency(), 2u, MaxWorkers + 1) - 1;
    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable becameIdle;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> workers;
    size_t unfinished = 0;
    bool stopping = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Queue(std::function<void()> work) { ThePool().Queue(std::move(work)); }
void WaitUntilIdle() { ThePool().WaitUntilIdle(); }
void Shutdown() { ThePool().Shutdown(); }

}  // namespace Tavo::ThreadPool
