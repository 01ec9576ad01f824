/*
 * Connects coroutines to the runner: an awaiter finds its SequenceState through the promise and
 * has the runner record what is awaited, and the runner resumes the coroutine later. A Sequence
 * owns its coroutine frame until Release hands it over; after that the runner destroys it.
 */
#include "platform/sequence/Sequence.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/sequence/SequenceRunner.h"

namespace platform {

void Sequence::promise_type::unhandled_exception() {
    // A failing step ends its own sequence only; the frame and the other sequences go on.
    try {
        // Rethrows the exception in flight so that the handlers below can tell its type. Returning
        // normally leads on to final_suspend, so the runner sees a natural end and resumes the
        // waiters.
        throw;
    } catch (const std::exception& e) {
        Log::Line(std::string("A timed sequence stopped on an error: ") + e.what());
    } catch (...) {
        Log::Line("A timed sequence stopped on an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    SequenceState* ps = parent.promise().state;
    if (ps == nullptr || ps->runner == nullptr || !ps->hostLife || !ps->hostLife->alive) {
        if (child) child.destroy();
        child = {};
        return false;
    }
    // The child's first step runs inside this call while the parent is still marked executing. A
    // Stop on the parent therefore only sets stopRequested, and the parent's frame, which holds
    // this awaiter, survives.
    SequenceHandle handle = ps->runner->Start(*ps->host, Sequence(child));
    child = {};
    if (handle.IsRunning()) {
        // Linked even when the child's first step stopped us: finishing us then stops the child.
        ps->runner->AwaitOther(*ps, handle.State());
        return true;
    }
    // Returning false resumes the parent at once, which is the case when the child ended in its
    // first step or was refused.
    return ps->stopRequested;  // stopped by the child's first step: stay suspended until finished
}

bool SequenceHandle::IsRunning() const { return state_ && state_->wait != WaitKind::Finished; }

void SequenceHandle::Stop() {
    if (state_ && state_->runner != nullptr) state_->runner->Stop(state_);
}

bool SequenceHandle::Awaiter::await_ready() const noexcept { return !target || target->wait == WaitKind::Finished; }

void SequenceHandle::Awaiter::await_suspend(Sequence::Handle waiter) {
    SequenceState* ws = waiter.promise().state;
    ws->runner->AwaitOther(*ws, target);
}

void Wait::await_suspend(Sequence::Handle h) const {
    SequenceState* s = h.promise().state;
    s->runner->BeginWait(*s, WaitKind::Seconds, seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    SequenceState* s = h.promise().state;
    s->runner->BeginWait(*s, WaitKind::NextFrame, 0.0f);
}

void EndOfFrame::await_suspend(Sequence::Handle h) const {
    SequenceState* s = h.promise().state;
    s->runner->BeginWait(*s, WaitKind::EndOfFrame, 0.0f);
}

}  // namespace platform
