#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

struct Mix_Chunk;

namespace platform {

// A clip decoded into the mixer's format, as the mixer output plays it. Decoding runs on a thread
// of its own from the moment the clip is made, so loading a sound never holds up a frame (where no
// thread can be had, as in a page without threads, it runs when the sound is first played); the
// length is known from the file before that.
class MixerClip final : public AudioClip {
public:
    // Decodes `bytes` (a WAV or Ogg file) for the open mixer.
    MixerClip(std::string path, double length, std::vector<uint8_t> bytes);
    ~MixerClip() override;

    // Waits for the decoding: whether it gave samples.
    bool Decoded() const override;
    // True while the samples are still being decoded.
    bool Decoding() const;
    // The decoded samples; null while decoding, when decoding failed and once released.
    Mix_Chunk* Chunk() const;
    // What the decoded samples take: their bytes, and the memory held for them.
    struct Footprint {
        size_t samples = 0;
        size_t held = 0;
    };
    Footprint Memory() const;
    // Frees the decoded samples, after waiting for the decoding (the output does so before it
    // closes the mixer).
    void ReleaseChunk();

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Result {
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };
    // Takes the decoding's result once it is there (waiting for it when `wait`).
    void Settle(bool wait) const;

    mutable std::mutex mutex_;
    mutable std::future<Result> decoding_;
    mutable std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

}  // namespace platform
