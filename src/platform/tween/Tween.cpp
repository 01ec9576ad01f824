/*
 * Keeps the state that value tweens and sequences share. Advance hands the time to the subclass's
 * Run, which calls Complete at the end. Once the status has left Playing, Advance, Kill and
 * SetOnComplete do nothing.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/time/Time.h"

namespace platform {

void Tween::Kill() {
    if (status_ == Status::Playing) status_ = Status::Killed;
}

void Tween::SetOnComplete(std::function<void()> callback) {
    if (status_ != Status::Playing) return;
    onComplete_ = std::move(callback);
}

void Tween::Advance(double seconds) {
    if (status_ != Status::Playing) return;
    begun_ = true;
    Run(seconds);
}

void Tween::Stamp(const Time* clock, uint64_t pass) {
    bornPass_ = pass;
    StampFrame(clock);
}

void Tween::StampFrame(const Time* clock) {
    // Without a clock the tween stays unstamped, so HeldBack never delays it.
    if (clock == nullptr) return;
    stamped_ = true;
    stampFrame_ = clock->FrameCount();
    clock_ = clock;
}

void Tween::Dispose() { onComplete_ = nullptr; }

void Tween::Complete() {
    if (status_ != Status::Playing) return;
    // Set before the callback runs, so a Kill from inside it changes nothing.
    status_ = Status::Completed;
    // Moved out first: the callback may replace or drop anything this record holds.
    std::function<void()> callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

}  // namespace platform
