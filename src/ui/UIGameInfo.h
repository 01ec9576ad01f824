#pragma once

#include "platform/data/FieldsFwd.h"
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
    static void Fields(platform::FieldList<UIGameInfo>& f);
};

}  // namespace game
