#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Logs the trigger contacts of its object: "<name> trigger begin <other>" and "... end ...".
class TriggerLogger final : public Component {
public:
    void OnTriggerBegin(GameObject& other) override;
    void OnTriggerEnd(GameObject& other) override;
};

}  // namespace platform
