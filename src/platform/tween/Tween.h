#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class GameObject;
class Time;

// The shared record of one running animation (a value tween or a sequence of them). Handles
// and the Tweens runner share it; game code works through TweenHandle and TweenSequence.
class Tween {
public:
    enum class Status {
        Playing,    // waiting for its first frame, running, or waiting for its turn in a sequence
        Completed,  // reached its end; its callback has been called
        Killed,     // stopped by Kill or KillAll
        Gone,       // its target object was removed
    };

    // Tolerance of the end check, absorbing the rounding of summed single-precision deltas so a
    // 0.2 s tween at 50 frames per second ends on frame 10, not 11.
    static constexpr double kEpsilon = 1e-5;

    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Status GetStatus() const { return status_; }
    // Still to run: not completed, not killed, and its target (if it has one) still there.
    bool IsPlaying() const { return status_ == Status::Playing && TargetAlive(); }
    // Stops where it is: no further writes and no callback.
    virtual void Kill();
    // Kills it (or, for a sequence, its remaining steps) if it moves this object; returns how
    // many tweens were killed.
    virtual int KillOn(const GameObject& /*object*/) { return 0; }
    // Replaces the completion callback. Ignored once the tween has finished, so a callback that
    // holds a handle to its own tween cannot keep it alive for ever.
    void SetOnComplete(std::function<void()> callback);

    // Runner side.
    // Moves the animation on by `seconds`; calls the callback when it reaches its end.
    void Advance(double seconds);
    // Whether Advance has run at least once.
    bool Begun() const { return begun_; }
    // Where it was made, for the rule that a tween never moves in the frame that made it: the
    // frame (unknown when no frame clock was at hand) and how many runner passes had run.
    void Stamp(const Time* clock, uint64_t pass);
    // The frame only: a sequence made before its runner knew the clock takes its first step's.
    void StampFrame(const Time* clock);
    // Made in this frame, and this is the first pass since then. A second pass in one frame
    // (a test driving the runner by hand) moves it, so nothing can wait for ever.
    bool HeldBack(uint64_t frame, uint64_t pass) const {
        return stamped_ && stampFrame_ == frame && bornPass_ == pass;
    }
    bool Stamped() const { return stamped_; }
    // A step of a sequence: the sequence runs it, not the runner.
    bool InSequence() const { return inSequence_; }
    void MarkInSequence() { inSequence_ = true; }
    const Time* StampClock() const { return clock_; }
    // Releases the callbacks and everything they hold. Only the runner calls it, outside any
    // callback, so a function is never destroyed while it runs.
    virtual void Dispose();

protected:
    virtual bool TargetAlive() const { return true; }
    virtual void Run(double seconds) = 0;
    // Marks it completed, then calls the callback once.
    void Complete();
    void SetStatus(Status status) { status_ = status; }

private:
    Status status_ = Status::Playing;
    std::function<void()> onComplete_;
    bool begun_ = false;
    bool inSequence_ = false;
    bool stamped_ = false;
    uint64_t stampFrame_ = 0;
    uint64_t bornPass_ = 0;
    const Time* clock_ = nullptr;  // the engine's time; read only while that engine runs
};

}  // namespace platform
