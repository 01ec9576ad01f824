#pragma once

#include <memory>
#include <string>

namespace platform {

class Engine;

// The sound output: SDL_mixer on a real device, or a silent device (headless runs, machines
// without sound) that still advances play positions with game time. The engine calls Advance once
// per frame with the frame's delta.
class AudioDevice {
public:
    // `silent` forces the silent device; otherwise a real device is tried and the silent one used
    // when it cannot open (one log line).
    AudioDevice(Engine& engine, bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    // Seconds on the audio clock (advances with game time on the silent device).
    double DspTime() const;
    void Advance(float deltaSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;

    friend class AudioSource;
};

}  // namespace platform
