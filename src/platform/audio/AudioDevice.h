#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class AudioClip;
class AudioSource;
class Engine;

// The sound output: SDL_mixer on a real device, or a silent device (headless runs, tests,
// machines without sound) that still advances play positions with game time. The engine calls
// Advance once per frame with the frame's delta.
//
// Both devices follow one model, kept by the sources: positions count game time (times pitch),
// so IsPlaying and Time read the same on either. A real device makes its mixer channels follow
// that model: it starts, seeks, pauses and halts them, and plays pitched sounds from a resampled
// copy. Only one real device can be open in a process; a second one falls back to silence.
class AudioDevice {
public:
    // `silent` forces the silent device; otherwise a real device is tried and the silent one used
    // when it cannot open (one log line).
    AudioDevice(Engine& engine, bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    // Seconds on the audio clock: the summed Advance deltas, held while the application is paused.
    double DspTime() const;
    void Advance(float deltaSeconds);

    // The clip at an assets/ path, loaded on first use and kept. Null (after one log line per
    // path) when it is missing or cannot be read; "" is null without a line.
    std::shared_ptr<const AudioClip> Clip(const std::string& path);

    // Focus lost or regained: the sounds there are hold (mixer channels paused, positions and the
    // audio clock frozen), and so do those started meanwhile, until the application resumes.
    // With no sound left the pause lapses. Sources pass the engine's OnPause here.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const;

    // Sources that hold a sound (playing or paused).
    size_t ActiveSounds() const;
    // Real device: mixer channels allocated and those playing a sound; 0 on the silent device.
    int MixerChannels() const;
    int ChannelsInUse() const;

private:
    friend class AudioSource;
    struct Impl;

    // A source's state changed: keep its voice (and a real device's channel) in step with it.
    void Sync(AudioSource& source);

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
