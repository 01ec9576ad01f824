#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"

namespace examples {

// Logs "<message> <n>" every `interval` seconds from a timed sequence.
class SmokeTicker final : public platform::Component {
public:
    float interval = 0.5f;
    std::string message = "tick";

    void OnStart() override;
    int Ticks() const { return ticks_; }
    static void Fields(platform::FieldList<SmokeTicker>& f);

private:
    platform::Sequence Tick();
    int ticks_ = 0;
};

}  // namespace examples
