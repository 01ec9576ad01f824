#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shop/PurchaseManager.h"

namespace game {

// The ribbon on a shop card whose item is its group's selection. Sits beside the card's ItemInfo
// and follows every pick from its first showing on, also while its list has switched the card off
// (scrolled away), so the ribbon moves as soon as a pick is made.
class SelectedRibbon final : public platform::Component {
public:
    platform::Ref<platform::GameObject> ribbon;
    std::string defaultItem;  // the group's selection while none is stored

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    // Shows the ribbon exactly when this card's item is the stored selection of its group.
    void Refresh();

    static void Fields(platform::FieldList<SelectedRibbon>& f);

private:
    OnSelectEvent::Subscription subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
