#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Keeps a mix of 16-bit sounds below full scale. Each voice is mixed `headroom` times quieter
// than it is heard (AttenuateVoice), so that several loud ones still add up without saturating;
// Process then brings the sum back up to how loud it was and, wherever a frame would pass the ceiling,
// lowers the gain at once just enough, letting it recover over the release time. Below the
// ceiling the mix passes as it was.
//
// Not thread-safe: one mixer's audio thread owns it.
class Limiter {
public:
    struct Settings {
        float headroom = 0.5f;        // how loud the voices are mixed, 0 < headroom <= 1
        float ceiling = 0.89f;        // the loudest sample that leaves, of full scale (about -1 dB)
        float releaseSeconds = 0.15f; // how long a lowered gain takes to come most of the way back
    };

    Limiter(int frequency, int channels, Settings settings);
    Limiter(int frequency, int channels) : Limiter(frequency, channels, Settings{}) {}

    // One voice's samples, before they are mixed.
    void AttenuateVoice(int16_t* samples, size_t count) const;
    // The mixed samples, interleaved by channel, in place. A partial frame at the end is left as it is.
    void Process(int16_t* samples, size_t count);

    // The gain applied to the last frame (1 when nothing was limited).
    float Gain() const { return gain_; }
    const Settings& GetSettings() const { return settings_; }

private:
    Settings settings_;
    int channels_;
    float makeup_;
    float recovery_;  // the share of the way back to 1 the gain goes each frame
    float gain_ = 1.0f;
};

}  // namespace platform
