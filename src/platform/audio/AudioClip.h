#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

// A sound file of assets/ (WAV or Ogg Vorbis/Opus), loaded once and shared by every source that
// plays it. On a real device it holds the decoded samples in the mixer's format; on the silent
// device only its length.
class AudioClip {
public:
    // The mixer format a real device decodes to; zero frequency for the silent device.
    struct MixerFormat {
        int frequency = 0;
        int channels = 0;
        int bytesPerSample = 0;
    };

    // Reads `absolutePath` (shown in messages as `path`). Null with `error` set when the file is
    // missing, damaged, empty or of another kind.
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& absolutePath,
                                           const MixerFormat& mixer, std::string& error);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    // Seconds at pitch 1.
    double Length() const { return length_; }

    // Real devices only: the decoded samples, null on the silent device or once released.
    Mix_Chunk* Chunk() const { return chunk_.get(); }
    // Frees the decoded samples (the device does so before it closes the mixer).
    void ReleaseChunk() { chunk_.reset(); }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    AudioClip(std::string path, double length, std::unique_ptr<Mix_Chunk, ChunkFree> chunk);

    std::string path_;
    double length_ = 0.0;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

}  // namespace platform
