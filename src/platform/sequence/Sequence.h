#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Component;
class SequenceRunner;
struct SequenceState;

// A timed sequence: a coroutine that a component runs and the engine resumes once per frame.
// Calling a function that returns a Sequence builds it and runs nothing; Component::StartSequence
// runs its first step at once.
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;  // the runner's record, set when the sequence is started

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the runner.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on an unstarted sequence runs it on the same host and waits for its end.
    struct ChildAwaiter {
        Handle child;
        std::shared_ptr<SequenceState> started;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), nullptr}; }

private:
    Handle handle_;
};

// A started sequence. Copies share it; an empty handle reads as not running.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    // Stops it where it is: it is not resumed again and nothing it changed is restored.
    void Stop();
    explicit operator bool() const { return IsRunning(); }

    // co_await on a started sequence waits until it has ended; resumes in the same pass.
    struct Awaiter {
        std::shared_ptr<SequenceState> target;
        bool await_ready() const noexcept;
        void await_suspend(Sequence::Handle waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    const std::shared_ptr<SequenceState>& State() const { return state_; }

private:
    std::shared_ptr<SequenceState> state_;
};

// Waits for the given seconds of scaled game time: due on the first later frame whose summed
// frame deltas since the wait began reach the duration.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's resumption pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the end of the current frame (after drawing, before removals).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

enum class WaitKind { Running, Seconds, NextFrame, EndOfFrame, Sequence, Finished };

// The runner's record of one started sequence.
struct SequenceState {
    Sequence::Handle coroutine;
    SequenceRunner* runner = nullptr;
    Component* host = nullptr;                 // valid while hostLife->alive
    std::shared_ptr<const Liveness> hostLife;
    uint64_t order = 0;                        // start order
    WaitKind wait = WaitKind::Running;
    uint64_t waitFrame = 0;                    // the frame in which the current wait began
    double waitStart = 0.0;
    float waitSeconds = 0.0f;
    uint64_t dueFrame = 0;                     // for EndOfFrame
    std::weak_ptr<SequenceState> self;
    std::shared_ptr<SequenceState> awaited;
    std::vector<std::weak_ptr<SequenceState>> waiters;
    bool executing = false;
    bool stopRequested = false;
};

}  // namespace platform
