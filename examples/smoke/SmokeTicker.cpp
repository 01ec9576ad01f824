#include "smoke/SmokeTicker.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"

namespace platform {

void SmokeTicker::OnStart() { StartSequence(Tick()); }

Sequence SmokeTicker::Tick() {
    for (;;) {
        co_await Wait(interval);
        ++ticks_;
        Log::Line(message + " " + std::to_string(ticks_));
    }
}

void SmokeTicker::Fields(FieldList<SmokeTicker>& f) {
    f.Add("interval", &SmokeTicker::interval).Add("message", &SmokeTicker::message);
}

}  // namespace platform
