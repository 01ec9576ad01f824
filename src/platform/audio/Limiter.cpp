/*
 * Scales voices down before the mix, then restores and limits the sum with a gain that follows the
 * peaks. gain_ carries over from one Process call to the next, so the blocks of a stream must be
 * passed in playing order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kFullScale = 32767.0f;
constexpr float kSmallest = 1e-3f;

}  // namespace

Limiter::Limiter(int frequency, int channels, Settings settings)
    : settings_(settings), channels_(std::max(channels, 1)) {
    // Out-of-range settings would let the mix through unlimited or silence it.
    settings_.headroom = std::clamp(settings_.headroom, kSmallest, 1.0f);
    settings_.ceiling = std::clamp(settings_.ceiling, kSmallest, 1.0f);
    settings_.releaseSeconds = std::max(settings_.releaseSeconds, kSmallest);
    makeup_ = 1.0f / settings_.headroom;
    const double frames = static_cast<double>(settings_.releaseSeconds) * std::max(frequency, 1);
    // An exponential approach: after releaseSeconds about 37% (1/e) of the gap to 1 is left. At
    // 48000 Hz and 0.15 s that is 7200 frames, a share of about 0.00014 each.
    recovery_ = static_cast<float>(1.0 - std::exp(-1.0 / frames));
}

void Limiter::AttenuateVoice(int16_t* samples, size_t count) const {
    if (settings_.headroom >= 1.0f) return;
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(static_cast<float>(samples[i]) * settings_.headroom));
}

void Limiter::Process(int16_t* samples, size_t count) {
    const float ceiling = settings_.ceiling * kFullScale;
    const size_t channels = static_cast<size_t>(channels_);
    for (size_t frame = 0; frame + channels <= count; frame += channels) {
        // One gain for all channels of a frame, so a loud left side does not pull the picture right.
        float peak = 0.0f;
        for (size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(static_cast<float>(samples[frame + c])) * makeup_);
        gain_ += (1.0f - gain_) * recovery_;
        // Recovery comes first, so this cut has the last word. A restored peak of 60000 against a
        // ceiling of 29162.63 sets the gain to about 0.486.
        if (peak * gain_ > ceiling) gain_ = ceiling / peak;
        for (size_t c = 0; c < channels; ++c) {
            const float out = static_cast<float>(samples[frame + c]) * makeup_ * gain_;
            // Rounding can step over the ceiling, as 29162.63 becomes 29163; the clamp takes it
            // back and the cast drops the fraction.
            samples[frame + c] = static_cast<int16_t>(std::clamp(std::round(out), -ceiling, ceiling));
        }
    }
}

}  // namespace platform
