/*
 * Measures elapsed time from a start stamp in the environment when there is a usable one, or else
 * from the caller's own start point.
 */
#include "platform/time/LaunchClock.h"

#include <cstdlib>

namespace platform {

double MillisecondsSinceLaunch(std::chrono::steady_clock::time_point mainStarted) {
    using namespace std::chrono;
    if (const char* launch = std::getenv("SF_LAUNCH_NS")) {
        char* end = nullptr;
        const long long ns = std::strtoll(launch, &end, 10);
        // The whole string must be one positive number: "12x", an empty value or 0 falls through
        // to the steady clock.
        if (end != launch && *end == '\0' && ns > 0) {
            const long long now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
            return static_cast<double>(now - ns) / 1e6;
        }
    }
    return duration<double, std::milli>(steady_clock::now() - mainStarted).count();
}

}  // namespace platform
