#pragma once

#include <any>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

// An information panel that can hide itself.
class UIGameInfo final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGameInfo> Instance;

    void Hide();

    void OnCreate() override;
    // "Hide" can be bound by name.
    void OnMessage(const std::string& name, const std::any& argument) override;
};

}  // namespace game
