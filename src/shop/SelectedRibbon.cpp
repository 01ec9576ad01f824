/*
 * Keeps a card's ribbon in step with the selection stored for its group. A pick raises the
 * catalogue's event, and each subscribed card then reads the stored id again, so the old card
 * drops its ribbon as the new one gains it.
 */
#include "shop/SelectedRibbon.h"

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "shop/ItemInfo.h"

namespace game {

void SelectedRibbon::OnEnable() {
    // The subscription outlasts a switched-off card, so enabling it again must not add a second
    // handler: OnDestroy removes just the one token kept here.
    if (subscribed_) return;
    subscription_ = PurchaseManager::OnSelectItem.Add([self = Self<SelectedRibbon>()](ItemInfo&, bool) {
        if (SelectedRibbon* card = self.Get()) card->Refresh();
    });
    subscribed_ = true;
    Refresh();
}

void SelectedRibbon::OnDestroy() {
    if (!subscribed_) return;
    PurchaseManager::OnSelectItem.Remove(subscription_);
    subscribed_ = false;
}

void SelectedRibbon::OnStart() {
    if (Object().GetComponent<ItemInfo>() == nullptr)
        platform::Log::Line("SelectedRibbon: \"" + Object().Name() + "\" has no ItemInfo; its ribbon stays hidden");
    Refresh();
}

void SelectedRibbon::Refresh() {
    if (!ribbon) return;
    const ItemInfo* info = Object().GetComponent<ItemInfo>();
    bool selected = false;
    if (info != nullptr) {
        const std::string stored = GetEngine().GetSettings().GetString(info->key);
        selected = (stored.empty() ? defaultItem : stored) == info->Id();
    }
    if (ribbon->ActiveSelf() != selected) ribbon->SetActive(selected);
}

void SelectedRibbon::Fields(platform::FieldList<SelectedRibbon>& f) {
    f.Add("ribbon", &SelectedRibbon::ribbon).Add("defaultItem", &SelectedRibbon::defaultItem);
}

}  // namespace game
