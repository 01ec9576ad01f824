#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

// Shows a scene object for three seconds, then hides it again.
class UIMessage final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIMessage> Instance;

    platform::Ref<platform::GameObject> emptyCartWarning;

    void Show(platform::GameObject& g);
    bool IsShowing() const { return isShowing_; }

    void OnCreate() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<UIMessage>& f);

private:
    float dt_ = 0.0f;
    bool isShowing_ = false;
    platform::Ref<platform::GameObject> currentMessageOb_;
};

}  // namespace game
