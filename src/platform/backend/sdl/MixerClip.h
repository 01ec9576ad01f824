#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

struct Mix_Chunk;

namespace platform {

// A clip decoded into the mixer's format, as the mixer output plays it.
class MixerClip final : public AudioClip {
public:
    MixerClip(std::string path, double length, Mix_Chunk* chunk);
    ~MixerClip() override;

    bool Decoded() const override { return chunk_ != nullptr; }
    // The decoded samples, null once released.
    Mix_Chunk* Chunk() const { return chunk_.get(); }
    // Frees the decoded samples (the output does so before it closes the mixer).
    void ReleaseChunk() { chunk_.reset(); }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

}  // namespace platform
