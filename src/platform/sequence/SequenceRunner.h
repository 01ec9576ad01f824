#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace platform {

class Component;
class Time;

// Runs every started sequence of one engine. Resumption happens once per frame, after the update
// pass, in start order; EndOfFrame waiters resume in the frame's end pass.
class SequenceRunner {
public:
    explicit SequenceRunner(const Time& time) : time_(time) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    SequenceHandle Start(Component& host, Sequence sequence);
    void Stop(const std::shared_ptr<SequenceState>& state);
    // Makes `waiter` resume when `target` ends (in the same pass) or is stopped (next pass).
    void AwaitOther(SequenceState& waiter, const std::shared_ptr<SequenceState>& target);
    void StopAllOf(const Component& host);
    void StopAll();

    void ResumeDue();         // the per-frame pass
    void ResumeEndOfFrame();  // the end-of-frame pass

    size_t RunningCount() const;

    // Used by the awaiters.
    void BeginWait(SequenceState& state, WaitKind kind, float seconds);
    bool InEndOfFramePass() const { return inEndOfFrame_; }

private:
    void Resume(const std::shared_ptr<SequenceState>& state);
    void Finish(const std::shared_ptr<SequenceState>& state, bool naturalEnd);
    bool Due(const SequenceState& state) const;
    void Compact();

    const Time& time_;
    std::vector<std::shared_ptr<SequenceState>> running_;
    uint64_t nextOrder_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace platform
