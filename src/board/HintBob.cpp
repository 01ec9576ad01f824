/*
 * Turns elapsed seconds into a repeating rise and fall: at 0.6 s, t and wrapped are 0.3, giving
 * 0.1.
 */
#include "board/HintBob.h"

#include <cmath>

namespace game {

float HintBob::Offset(double timeSinceStart) {
    constexpr double kLength = 0.2;
    const double t = timeSinceStart * 0.5;
    const double wrapped = t - std::floor(t / (2.0 * kLength)) * (2.0 * kLength);
    return static_cast<float>(kLength - std::abs(wrapped - kLength));
}

}  // namespace game
