#pragma once

#include "platform/scene/Component.h"

namespace examples {

// Logs the trigger contacts of its object: "<name> trigger begin <other>" and "... end ...".
class TriggerLogger final : public platform::Component {
public:
    void OnTriggerBegin(platform::GameObject& other) override;
    void OnTriggerEnd(platform::GameObject& other) override;
};

}  // namespace examples
