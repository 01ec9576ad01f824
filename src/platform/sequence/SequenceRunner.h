#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace platform {

class Component;
class Time;

// Runs every started sequence of one engine. Resumption happens once per frame, after the update
// pass, in start order across all hosts; EndOfFrame waiters resume in the frame's end pass, after
// drawing. Each host's sequences are also listed apart, so stopping one host's sequences touches
// only its own list.
//
// What a sequence awaits belongs to it: stopping a sequence (explicitly or with its host) stops the
// sequence it waits for, and so on down, unless another running sequence still waits for that one.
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
    void StopAllOf(Component& host);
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
    // Stops `target` when no running sequence waits for it any more.
    void Disown(const std::shared_ptr<SequenceState>& target);
    bool Due(const SequenceState& state) const;
    void Compact();
    void DropFromHost(const SequenceState& state);

    // One host's sequences. The entry holds the host's liveness record, so its address (the key)
    // cannot be reused by another host while the entry exists.
    struct HostSequences {
        std::shared_ptr<const Liveness> life;
        std::vector<std::shared_ptr<SequenceState>> sequences;
    };

    const Time& time_;
    std::vector<std::shared_ptr<SequenceState>> running_;  // start order
    std::unordered_map<const Liveness*, HostSequences> hosts_;
    uint64_t nextOrder_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace platform
