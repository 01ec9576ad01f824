/*
 * Steps the frame count and the scaled game clock together.
 */
#include "platform/time/Time.h"

namespace platform {

void Time::Advance(double rawSeconds) {
    ++frame_;
    delta_ = static_cast<float>(rawSeconds) * scale_;
    now_ += delta_;
}

}  // namespace platform
