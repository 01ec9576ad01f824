#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class AudioClip;
class AudioOutput;
class AudioSource;
class Engine;

// The game's sound: the sources' model and the output it is heard on (a mixer on a sound device,
// or silence) from the backend. The engine calls Advance once per frame with the frame's delta.
//
// Every output follows one model, kept by the sources: positions count game time (times pitch),
// so IsPlaying and Time read the same whether anything is heard or not. The output makes its
// sound follow that model: it starts, seeks, pauses and halts it.
class AudioDevice {
public:
    AudioDevice(Engine& engine, std::unique_ptr<AudioOutput> output);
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

    // Focus lost or regained: the sounds there are hold (output paused, positions and the audio
    // clock frozen), and so do those started meanwhile, until the application resumes. With no
    // sound left the pause lapses. Sources pass the engine's OnPause here.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const;

    // The game is quitting: what is heard stops and the output lets its device go in the
    // background (the sources' model keeps time as before).
    void BeginClose();

    // Sources that hold a sound (playing or paused).
    size_t ActiveSounds() const;
    // The output's mixer channels allocated and those playing a sound; 0 when silent.
    int MixerChannels() const;
    int ChannelsInUse() const;

private:
    friend class AudioSource;
    struct Impl;

    // A source's state changed: keep its voice (and what the output plays) in step with it.
    void Sync(AudioSource& source);

    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
