#pragma once

#include <string>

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
    // A panel with a text in it, for messages made up while playing ("Saved to ...").
    platform::Ref<platform::GameObject> toast;

    void Show(platform::GameObject& g);
    // Puts `text` in the toast's text and shows it; false when the scene has no toast with a text.
    bool ShowText(const std::string& text);
    // Shows `text` in the registered message's toast; with none to show it in, logs it.
    static void Tell(const std::string& text);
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
