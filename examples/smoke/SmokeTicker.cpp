/*
 * Runs an endless sequence from the component's start that waits, counts and logs in turn.
 */
#include "smoke/SmokeTicker.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace examples {

void SmokeTicker::OnStart() { StartSequence(Tick()); }

platform::Sequence SmokeTicker::Tick() {
    for (;;) {
        // The wait comes first, so the line numbered 1 appears one interval after the start; the
        // interval is read afresh each round.
        co_await platform::Wait(interval);
        ++ticks_;
        platform::Log::Line(message + " " + std::to_string(ticks_));
    }
}

void SmokeTicker::Fields(platform::FieldList<SmokeTicker>& f) {
    f.Add("interval", &SmokeTicker::interval).Add("message", &SmokeTicker::message);
}

}  // namespace examples
