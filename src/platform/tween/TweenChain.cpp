#include "platform/tween/TweenChain.h"

#include "platform/log/Log.h"
#include "platform/tween/ValueTween.h"

namespace platform {

bool TweenChain::Append(const std::shared_ptr<ValueTween>& step) {
    if (!step) {
        Log::Line("Tweens: cannot append an empty tween handle to a sequence");
        return false;
    }
    if (GetStatus() != Status::Playing) {
        Log::Line("Tweens: cannot append to a sequence that has already finished");
        return false;
    }
    if (step->InSequence()) {
        Log::Line("Tweens: this tween already belongs to a sequence");
        return false;
    }
    if (step->GetStatus() != Status::Playing) {
        Log::Line("Tweens: cannot append a tween that has already finished or was killed");
        return false;
    }
    if (step->Begun()) {
        Log::Line("Tweens: cannot append a tween that is already playing on its own");
        return false;
    }
    // A step whose target is already gone still joins; it is skipped when its turn comes.
    // A sequence made before its runner knew the frame clock takes the frame of its first step.
    if (!Stamped() && !Begun()) StampFrame(step->StampClock());
    step->MarkInSequence();
    steps_.push_back(step);
    return true;
}

void TweenChain::Kill() {
    if (GetStatus() != Status::Playing) return;
    Tween::Kill();
    for (size_t i = cursor_; i < steps_.size(); ++i) steps_[i]->Kill();
}

int TweenChain::KillOn(const GameObject& object) {
    if (GetStatus() != Status::Playing) return 0;
    int killed = 0;
    for (size_t i = cursor_; i < steps_.size(); ++i) killed += steps_[i]->KillOn(object);
    return killed;
}

void TweenChain::Dispose() {
    Tween::Dispose();
    for (const auto& step : steps_) step->Dispose();
    steps_.clear();
    cursor_ = 0;
}

void TweenChain::Run(double seconds) {
    double remaining = seconds;
    // Once a step has ended in this frame, the next one starts with the time left over. It
    // writes nothing more this frame (the end just written stays on screen) unless that time
    // already takes it to its own end.
    bool handedOver = false;
    while (GetStatus() == Status::Playing) {
        if (cursor_ >= steps_.size()) {
            Complete();
            return;
        }
        // A copy: a callback may append to this sequence and move the vector's storage.
        const std::shared_ptr<ValueTween> step = steps_[cursor_];
        if (!step->IsPlaying()) {  // killed, or its target has gone
            ++cursor_;
            cursorStarted_ = false;
            continue;
        }
        if (!cursorStarted_) {
            cursorStarted_ = true;
            step->Restart();
        }
        if (handedOver) {
            step->Carry(remaining);
            if (!step->Due()) return;
            step->Advance(0.0);
        } else {
            step->Advance(remaining);
        }
        if (step->GetStatus() == Status::Playing) return;  // still running; the frame is used up
        if (step->GetStatus() == Status::Completed) {
            remaining = step->Overflow();
            handedOver = true;
        }
        ++cursor_;
        cursorStarted_ = false;
    }
}

}  // namespace platform
