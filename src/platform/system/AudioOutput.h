#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// Where sounds go: a mixer on a sound device, or nowhere (headless runs, tests, machines without
// sound). The engine's AudioDevice keeps the model (positions follow game time); an output only
// makes what is heard follow it.
class AudioOutput {
public:
    // What one source's sound should be doing now. A change of clip, pitch, loop or seek restarts
    // it at `position`; `hold` pauses it where it is.
    struct Voice {
        uint64_t id = 0;
        const AudioClip* clip = nullptr;
        float pitch = 1.0f;
        bool loop = false;
        uint64_t seek = 0;
        double position = 0.0;  // seconds into the clip, at pitch 1
        bool hold = false;
        float volume = 1.0f;
    };

    virtual ~AudioOutput() = default;

    // True when nothing is heard (the sources still keep time).
    virtual bool IsSilent() const = 0;
    // Reads the sound file at `absolutePath` (named `path` in messages). Null with `error` set when
    // it is missing, damaged, empty or of another kind.
    virtual std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath,
                                            std::string& error) = 0;
    virtual void Play(const Voice& voice) = 0;
    // The voice's sound ends (its source stopped or went).
    virtual void Stop(uint64_t id) = 0;
    // The game is ending: every sound stops and the device starts closing without the caller
    // waiting on it (closing a device waits out its buffers); nothing plays after this.
    virtual void BeginClose() {}
    // Mixer channels allocated and those playing a sound; 0 where there is no mixer.
    virtual int MixerChannels() const = 0;
    virtual int ChannelsInUse() const = 0;
};

}  // namespace platform
