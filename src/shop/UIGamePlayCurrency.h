#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The coin counter of the menu, gameplay and game-over pages. Each new page brings its own
// counter, so the newest one is the one that shows.
class UIGamePlayCurrency final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIGamePlayCurrency> Instance;

    platform::Ref<platform::Text> currencyText;

    void OnCreate() override;

    // Writes `balance` into the registered counter, shortened for the tight label ("1,250",
    // "12.3K", "2,147KK"); nothing happens when there is none.
    static void UpdateCurrency(int balance);

    static void Fields(platform::FieldList<UIGamePlayCurrency>& f);
};

}  // namespace game
