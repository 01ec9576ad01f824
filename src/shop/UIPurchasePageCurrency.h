#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The coin counter of the shop page.
class UIPurchasePageCurrency final : public platform::Component {
public:
    static inline platform::InstanceSlot<UIPurchasePageCurrency> Instance;

    platform::Ref<platform::Text> currencyText;
    platform::Ref<platform::Animator> anim;

    void OnCreate() override;

    // Writes `balance` into the registered counter, shortened for the tight label ("1,250",
    // "12.3K", "2,147KK"); nothing happens when there is none.
    static void UpdateCurrency(int balance);
    // Plays the counter's short-balance animation.
    static void NotEnoughCurrency();

    static void Fields(platform::FieldList<UIPurchasePageCurrency>& f);
};

}  // namespace game
