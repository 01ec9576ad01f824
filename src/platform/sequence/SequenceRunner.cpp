/*
 * Starts, resumes and stops sequences by moving each SequenceState between waits until it is
 * Finished. Start runs the first step, awaiters record the next wait through BeginWait or
 * AwaitOther, and the two frame passes resume what is due. Finish is the one place where a started
 * coroutine is destroyed. Finished records stay in running_ until Compact drops them after a pass,
 * so indices stay stable while a pass is looping.
 */
#include "platform/sequence/SequenceRunner.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

SequenceRunner::~SequenceRunner() { StopAll(); }

SequenceHandle SequenceRunner::Start(Component& host, Sequence sequence) {
    // On both early returns the Sequence parameter still owns the coroutine and destroys it unrun.
    if (!sequence.Valid()) return {};
    if (!host.Object().ActiveInHierarchy()) {
        Log::Line("Could not start a timed sequence on \"" + host.Object().Name() + "\": the object is inactive");
        return {};
    }
    auto state = std::make_shared<SequenceState>();
    state->self = state;
    state->coroutine = sequence.Release();
    state->coroutine.promise().state = state.get();
    state->runner = this;
    state->host = &host;
    state->hostLife = host.Self().Life();
    state->order = nextOrder_++;
    // Listed before the first step runs, so a step that stops its own host or everything also
    // reaches this sequence.
    running_.push_back(state);
    HostSequences& own = hosts_[state->hostLife.get()];
    if (!own.life) own.life = state->hostLife;
    own.sequences.push_back(state);
    Resume(state);  // the first step runs inside the starting call
    return SequenceHandle(state);
}

void SequenceRunner::BeginWait(SequenceState& state, WaitKind kind, float seconds) {
    state.wait = kind;
    state.waitFrame = time_.FrameCount();
    state.waitStart = time_.TimeSinceStart();
    state.waitSeconds = seconds;
    // A wait begun during the end pass of frame 7 is due in frame 8; otherwise the loop in
    // progress could resume it again in the same pass.
    state.dueFrame = inEndOfFrame_ ? time_.FrameCount() + 1 : time_.FrameCount();
}

void SequenceRunner::AwaitOther(SequenceState& waiter, const std::shared_ptr<SequenceState>& target) {
    BeginWait(waiter, WaitKind::Sequence, 0.0f);
    waiter.awaited = target;
    // The target refers back weakly while the waiter holds the target strongly, so the pair forms
    // no ownership cycle.
    if (target) target->waiters.push_back(waiter.self);
}

bool SequenceRunner::Due(const SequenceState& s) const {
    switch (s.wait) {
        case WaitKind::Seconds:
            // The frame test makes even a zero wait last until a later frame. A wait of 0.5 begun
            // at 2.0 s in frame 10 is due from frame 11 on, once the time reaches about 2.5 s.
            return time_.FrameCount() > s.waitFrame &&
                   time_.TimeSinceStart() - s.waitStart + Time::kEpsilon >= static_cast<double>(s.waitSeconds);
        case WaitKind::NextFrame:
            return time_.FrameCount() > s.waitFrame;
        case WaitKind::Sequence:
            // A stopped target releases its waiters here; a target that ended on its own already did.
            return !s.awaited || s.awaited->wait == WaitKind::Finished;
        // These waiters are resumed by ResumeEndOfFrame alone.
        case WaitKind::EndOfFrame:
        case WaitKind::Running:
        case WaitKind::Finished:
            return false;
    }
    return false;
}

void SequenceRunner::Resume(const std::shared_ptr<SequenceState>& state) {
    if (!state->coroutine || state->executing) return;
    state->wait = WaitKind::Running;
    // Needs no Disown: whatever was awaited has already finished by the time its waiter is
    // resumed.
    state->awaited.reset();
    state->executing = true;
    state->coroutine.resume();
    state->executing = false;
    // Tested before done(), so a sequence that was stopped during its last step counts as stopped,
    // not as a natural end.
    if (state->stopRequested)
        Finish(state, false);
    else if (state->coroutine.done())
        Finish(state, true);
}

void SequenceRunner::Finish(const std::shared_ptr<SequenceState>& state, bool naturalEnd) {
    Sequence::Handle h = state->coroutine;
    // The record is marked finished before the frame is destroyed, because destructors of the
    // coroutine's locals may call back into the runner; a Stop from there then returns at once. It
    // also keeps this sequence from counting as a waiter in Disown.
    state->coroutine = {};
    state->wait = WaitKind::Finished;
    std::shared_ptr<SequenceState> awaited = std::move(state->awaited);
    state->awaited.reset();
    if (h) h.destroy();
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    if (awaited) Disown(awaited);
    if (!naturalEnd) return;  // waiters of a stopped sequence go on in the next pass
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        // A waiter may have been stopped or have moved on to another wait since it was listed, so
        // its current wait is checked again.
        if (waiter && waiter->wait == WaitKind::Sequence && waiter->awaited == state && !waiter->stopRequested)
            Resume(waiter);
    }
}

void SequenceRunner::Stop(const std::shared_ptr<SequenceState>& state) {
    if (!state || state->wait == WaitKind::Finished) return;
    state->stopRequested = true;
    // A coroutine may be destroyed only while suspended, so Resume calls Finish once the step
    // returns.
    if (state->executing) return;  // it finishes as soon as its current step suspends
    Finish(state, false);
}

// If A and B both await C, stopping A leaves C running for B; stopping B as well then stops C.
void SequenceRunner::Disown(const std::shared_ptr<SequenceState>& target) {
    if (target->wait == WaitKind::Finished) return;
    for (const auto& weak : target->waiters) {
        const auto waiter = weak.lock();
        if (waiter && waiter->wait == WaitKind::Sequence && waiter->awaited == target && !waiter->stopRequested)
            return;  // still awaited, so still owned
    }
    Stop(target);
}

void SequenceRunner::StopAllOf(Component& host) {
    const auto it = hosts_.find(host.Self().Life().get());
    if (it == hosts_.end()) return;
    // Taken out first: stopping runs no sequence code, but it may reach other hosts' lists.
    const std::vector<std::shared_ptr<SequenceState>> own = std::move(it->second.sequences);
    hosts_.erase(it);
    for (const auto& s : own) Stop(s);
}

void SequenceRunner::StopAll() {
    // Emptying the list first also ends a pass that is under way, since its loop checks the size
    // again at each turn.
    const auto snapshot = std::move(running_);
    running_.clear();
    hosts_.clear();
    for (const auto& s : snapshot) Stop(s);
}

void SequenceRunner::ResumeDue() {
    for (size_t i = 0; i < running_.size(); ++i) {
        // A resumed step may start sequences, which can reallocate running_. Hence the index loop
        // and the copied pointer, which keeps the record alive even if the list is emptied
        // meanwhile.
        std::shared_ptr<SequenceState> s = running_[i];
        if (s->wait != WaitKind::Finished && !s->executing && Due(*s)) Resume(s);
    }
    Compact();
}

void SequenceRunner::ResumeEndOfFrame() {
    inEndOfFrame_ = true;
    for (size_t i = 0; i < running_.size(); ++i) {
        std::shared_ptr<SequenceState> s = running_[i];
        if (s->wait == WaitKind::EndOfFrame && s->dueFrame <= time_.FrameCount()) Resume(s);
    }
    inEndOfFrame_ = false;
    Compact();
}

void SequenceRunner::Compact() {
    std::erase_if(running_, [this](const std::shared_ptr<SequenceState>& s) {
        if (s->wait != WaitKind::Finished) return false;
        // The record still holds hostLife here, so the key used for the lookup is valid even if
        // the host is gone.
        DropFromHost(*s);
        return true;
    });
}

void SequenceRunner::DropFromHost(const SequenceState& state) {
    const auto it = hosts_.find(state.hostLife.get());
    if (it == hosts_.end()) return;  // its host's sequences were stopped together
    std::erase_if(it->second.sequences, [&state](const auto& s) { return s.get() == &state; });
    // Dropping the empty entry releases its hold on the host's liveness record.
    if (it->second.sequences.empty()) hosts_.erase(it);
}

size_t SequenceRunner::RunningCount() const {
    // Finished records can linger until the next Compact, so the size of running_ could be too
    // high.
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                             [](const auto& s) { return s->wait != WaitKind::Finished; }));
}

}  // namespace platform
