#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"

namespace game {

// Shows and hides the loading spinner over the game. Calls do not nest: one Hide switches the
// spinner off whatever the number of Show calls before it.
class LoaderService final : public platform::Component {
public:
    static inline platform::InstanceSlot<LoaderService> Instance;

    platform::Ref<platform::GameObject> loader;  // the spinner, off in the scene

    void OnCreate() override;

    void Show();
    void Hide();
    // Whether the spinner is on now (false when no spinner is set).
    bool IsShown() const;

    // Scene bindings: "Show" and "Hide".
    static void Fields(platform::FieldList<LoaderService>& f);

private:
    void Switch(bool on);
};

}  // namespace game
