#pragma once

#include <chrono>

namespace platform {

// Milliseconds since the program was launched: from SF_LAUNCH_NS (wall-clock nanoseconds set by
// whoever started it, for measurements), or else since `mainStarted`.
double MillisecondsSinceLaunch(std::chrono::steady_clock::time_point mainStarted);

}  // namespace platform
