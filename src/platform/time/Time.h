#pragma once

#include <cstdint>

namespace platform {

// Game time as the components see it. The engine advances it once at the start of every frame.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Absorbs the rounding of summed single-precision frame deltas, so that a 0.5 s wait at 60 or
    // 50 frames per second resumes on frame 30 or 25, not one later.
    static constexpr double kEpsilon = 1e-5;

    float DeltaTime() const { return delta_; }
    // Seconds of scaled game time since the engine started (summed frame deltas).
    double TimeSinceStart() const { return now_; }
    uint64_t FrameCount() const { return frame_; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    float TimeScale() const { return scale_; }
    void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

    // Engine side: begin a new frame that lasted rawSeconds of clock time.
    void Advance(double rawSeconds);

private:
    float delta_ = 0.0f;
    double now_ = 0.0;
    uint64_t frame_ = 0;
    float scale_ = 1.0f;
};

}  // namespace platform
