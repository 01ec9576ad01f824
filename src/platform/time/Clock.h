#pragma once

#include <chrono>
#include <memory>

namespace platform {

// Where frame durations come from.
class Clock {
public:
    virtual ~Clock() = default;
    // The length of the frame that is about to run, in seconds.
    virtual double NextFrame() = 0;
};

// Every frame lasts exactly the same: headless and test runs are deterministic.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrame() override { return step_; }
    double Step() const { return step_; }
    void SetStep(double step) { step_ = step; }

private:
    double step_;
};

// Wall-clock frames for windowed play. A long stall (a debugger, a dragged window) counts as at
// most kMaxFrame, so physics and timers do not leap.
class RealClock final : public Clock {
public:
    static constexpr double kMaxFrame = 1.0 / 3.0;
    double NextFrame() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace platform
