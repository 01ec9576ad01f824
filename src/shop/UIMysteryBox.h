#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"

namespace game {

// Shows the shop's mystery box button while the box can hold something: coins enough for an item
// and an item left to own. Follows every change of the ledger and every pick.
class UIMysteryBox final : public platform::Component {
public:
    platform::Ref<platform::GameObject> button;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void Refresh();

    static void Fields(platform::FieldList<UIMysteryBox>& f);

private:
    PurchaseCompleteEvent::Subscription ledger_ = 0;
    OnSelectEvent::Subscription picks_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
