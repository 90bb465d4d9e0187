#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace Tavo {

namespace Detail {
struct RunningRoutine;
}

/// Work that spans frames, written as a coroutine. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another routine, which runs it in place and sees its exceptions.
///
/// Routines take their arguments by value, and are never lambdas with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting routine, if there is one.
    struct Finish {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Detail::RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr exception;
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    bool await_ready() const { return !frame || frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// The moments of a frame at which routines resume.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine awaits to give up control; made by the functions below.
struct [[nodiscard]] Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    int frames = 0;
    float seconds = 0;
    float realSeconds = 0;

    bool await_ready() const { return phase == RoutinePhase::Frame && frames <= 0; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame() { return {.frames = 1}; }
/// No wait at all for a count of 0 or less.
inline Wait Frames(int count) { return {.frames = count}; }
/// Scaled time; at least until the next frame.
inline Wait Seconds(float seconds) { return {.frames = 1, .seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.frames = 1, .realSeconds = seconds}; }
inline Wait FixedStep() { return {.phase = RoutinePhase::FixedStep}; }
inline Wait EndOfFrame() { return {.phase = RoutinePhase::EndOfFrame}; }
/// Tests now, and then once a frame.
Routine Until(std::function<bool()> condition);

/// A started routine. Dropping the handle does not stop it; awaiting the handle waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Detail::RunningRoutine> started) : running(std::move(started)) {}

    bool IsRunning() const;
    /// Whether the handle was set at all, even if the routine has ended since.
    explicit operator bool() const { return running != nullptr; }
    /// A step that is running finishes; no further one starts. Harmless on an ended routine or an empty handle.
    void Stop() const;

    Routine operator co_await() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<Detail::RunningRoutine> running;
};

/// The scheduler.
namespace Routines {

/// Runs the first step inside this call. The routine ends with its owner. `beforeFirstStep` gets the handle early,
/// for an owner that may have to stop the routine during that step.
RoutineHandle Start(const Tracked& owner, Routine routine,
                    const std::function<void(const RoutineHandle&)>& beforeFirstStep = {});

/// Resumes the routines that waited for this phase and are due.
void Resume(RoutinePhase phase);
void StopAll();

}  // namespace Routines
}  // namespace Tavo
