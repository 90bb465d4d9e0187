/*
 * Runs coroutines in steps across frames. `Start` wraps a root frame in a shared RunningRoutine
 * and steps it at once; a `Wait` that suspends stores when it is due and puts the routine in the
 * queue of its phase, where `Resume` finds it. Nested routines pass control directly by handle,
 * and `innermost` records which frame the next step has to enter. A queued routine whose owner has
 * expired is dropped at the next `Resume` of its phase.
 */
#include "engine/core/routine.h"

#include <array>
#include <vector>

#include "engine/core/engine_log.h"
#include "engine/core/time.h"

namespace Tavo {

/// A started routine with the routines that it is awaiting, and what the innermost one waits for.
struct Detail::RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(const Tracked& startedBy, Routine routine)
        : owner(&startedBy), root(std::move(routine)), innermost(root.frame), ended(!root) {
        // Waits find their way back to this object through the promise.
        if (root) root.frame.promise().running = this;
    }

    bool IsRunning() const { return !ended && !owner.IsExpired(); }

    bool IsDue() const {
        return Time::FrameCount() >= dueFrame && Time::PreciseNow() >= dueTime && Time::PreciseRealNow() >= dueRealTime;
    }

    void Step() {
        stepping = true;
        innermost.resume();
        stepping = false;
        if (root.frame.done()) {
            Guarded([this] { root.await_resume(); });
            ended = true;
        }
        if (ended) Stop();
    }

    // A frame must not be destroyed while it executes, so a stop from inside a step only sets
    // `ended`, and `Step` calls this again once control is back.
    void Stop() {
        ended = true;
        if (!stepping) root = Routine();
    }

    Watch owner;
    Routine root;
    Routine::Frame innermost;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    double dueRealTime = 0;
    bool ended;
    bool stepping = false;
};

namespace {

using Queue = std::vector<std::shared_ptr<Detail::RunningRoutine>>;

std::array<Queue, 3> waiting;

Queue& QueueOf(RoutinePhase phase) { return waiting[static_cast<size_t>(phase)]; }

/// The moment `seconds` after `now`, forgiving the rounding of summed frame times. Odd lengths wait for nothing.
double Deadline(double now, float seconds) {
    constexpr double Slack = 1e-5;
    // At 10 s, a wait of 0.5 s is due at 10.49999; a length of 0, below 0 or NaN gives 0, which
    // holds nothing back.
    return seconds > 0 ? now + seconds - Slack : 0;
}

Routine UntilEnded(RoutineHandle handle) {
    while (handle.IsRunning()) co_await NextFrame();
}

}  // namespace

std::coroutine_handle<> Routine::Finish::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // The no-op handle ends the resume in `Step`, which then sees a finished root or a stopped
    // routine.
    if (!promise.caller || !promise.running->IsRunning()) return std::noop_coroutine();
    return promise.running->innermost = promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    if (!promise.running->IsRunning()) return std::noop_coroutine();
    return promise.running->innermost = frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().exception) std::rethrow_exception(frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) const {
    Detail::RunningRoutine& routine = *frame.promise().running;
    routine.dueFrame = static_cast<std::int64_t>(Time::FrameCount()) + frames;
    routine.dueTime = Deadline(Time::PreciseNow(), seconds);
    routine.dueRealTime = Deadline(Time::PreciseRealNow(), realSeconds);
    QueueOf(phase).push_back(routine.shared_from_this());
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const { return running && running->IsRunning(); }

void RoutineHandle::Stop() const {
    // The copy keeps the routine alive should destroying its frame destroy this handle too.
    if (const auto held = running) held->Stop();
}

Routine RoutineHandle::operator co_await() const { return UntilEnded(*this); }

RoutineHandle Routines::Start(const Tracked& owner, Routine routine,
                              const std::function<void(const RoutineHandle&)>& beforeFirstStep) {
    const auto running = std::make_shared<Detail::RunningRoutine>(owner, std::move(routine));
    const RoutineHandle handle(running);
    if (beforeFirstStep) beforeFirstStep(handle);
    if (running->IsRunning()) running->Step();
    return handle;
}

void Routines::Resume(RoutinePhase phase) {
    // Kept between calls so that a steady frame allocates nothing. Waits asked from here on are for the next call.
    static Queue asked;
    // The queue is empty from here, so a routine that waits again during its step cannot run twice
    // in this call.
    asked.swap(QueueOf(phase));
    for (auto& routine : asked) {
        if (!routine->IsRunning()) {
            routine->Stop();
        } else if (routine->IsDue()) {
            routine->Step();
        } else {
            QueueOf(phase).push_back(std::move(routine));
        }
    }
    asked.clear();
}

void Routines::StopAll() {
    for (Queue& queue : waiting) {
        // Emptied first, as destroying frames can run code that reaches the queue.
        for (const auto& routine : std::exchange(queue, {})) routine->Stop();
    }
}

}  // namespace Tavo
