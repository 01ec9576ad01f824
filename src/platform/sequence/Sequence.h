#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Component;
class SequenceRunner;
struct SequenceState;

// A timed sequence: a coroutine that a component runs and the engine resumes once per frame.
// Calling a function that returns a Sequence builds it and runs nothing; Component::StartSequence
// runs its first step at once.
//
// A sequence outlives the call that built it, so it takes no reference parameters (they would
// dangle): values and Ref<T> handles only. The one reference allowed is the object a member
// coroutine belongs to (a component: its sequences stop when it goes) or a lambda's closure (so a
// lambda coroutine captures nothing). This is checked when the coroutine is compiled.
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

    // co_await on an unstarted sequence runs it on the same host and waits for its end; it belongs
    // to the awaiter, which stops it when stopped itself.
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

    // co_await on a started sequence waits until it has ended; resumes in the same pass. Awaiting
    // adopts it: stopping the awaiter stops it too, unless another running sequence awaits it.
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

// What a coroutine returning Sequence may take; see Sequence. The first parameter is the object
// of a member coroutine, or the closure of a lambda (still incomplete inside its own body).
template <class T>
consteval bool SequenceObjectParameterAllowed() {
    if constexpr (!std::is_reference_v<T>) {
        return true;
    } else {
        using Object = std::remove_cvref_t<T>;
        if constexpr (!std::is_lvalue_reference_v<T> || !std::is_class_v<Object>)
            return false;
        else if constexpr (!requires { sizeof(Object); })
            return true;
        else
            return std::is_base_of_v<Component, Object>;
    }
}

template <class First, class... Rest>
constexpr bool kSequenceParametersAllowed =
    SequenceObjectParameterAllowed<First>() && (!std::is_reference_v<Rest> && ...);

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

// Waits until the end of the current frame: after the frame has been drawn, before removals.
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
    std::shared_ptr<SequenceState> awaited;    // what it waits for, and so owns, while wait == Sequence
    std::vector<std::weak_ptr<SequenceState>> waiters;
    bool executing = false;
    bool stopRequested = false;
};

}  // namespace platform

template <class First, class... Rest>
struct std::coroutine_traits<platform::Sequence, First, Rest...> {
    static_assert(platform::kSequenceParametersAllowed<First, Rest...>,
                  "a timed sequence must not take references, which would dangle once the caller returns: "
                  "pass values or Ref<T> handles");
    using promise_type = platform::Sequence::promise_type;
};
