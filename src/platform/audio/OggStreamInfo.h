#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the Ogg container says about its first audio stream (Vorbis or Opus), read without
// decoding a sample: the silent device needs only a clip's length, and the container carries it
// in the granule position of the stream's last page.
struct OggStreamInfo {
    int channels = 0;
    int sampleRate = 0;       // of the granule positions (48000 for Opus)
    int64_t samples = 0;      // per channel, Opus pre-skip already taken off

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples) / sampleRate : 0.0; }

    // Reads a whole file's bytes. Returns false with `error` set on anything that is not a
    // well-formed Vorbis or Opus stream (bad page checksum, truncated page, unknown codec).
    static bool Read(const std::vector<uint8_t>& bytes, OggStreamInfo& out, std::string& error);
};

}  // namespace platform
