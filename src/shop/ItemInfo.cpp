/*
 * A card sets its lock from the ledger once, at start; after that the catalogue changes the lock,
 * and a press on the card is passed on to it.
 */
#include "shop/ItemInfo.h"

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "shop/PurchaseManager.h"
#include "shop/StoreManager.h"

namespace game {

void ItemInfo::OnStart() {
    if (locker) locker->SetActive(!StoreManager::IsPurchased(Id()));
}

void ItemInfo::Select() {
    PurchaseManager* catalogue = PurchaseManager::Instance.Get();
    if (catalogue == nullptr) {
        platform::Log::Line("ItemInfo: there is no PurchaseManager in the scene; \"" + Id() + "\" was not picked");
        return;
    }
    // With false for ignoreBuying, this call may spend coins on an item not yet owned.
    catalogue->Select(*this, false);
}

void ItemInfo::Fields(platform::FieldList<ItemInfo>& f) {
    f.Add("key", &ItemInfo::key);
    f.Add("locker", &ItemInfo::locker);
    f.Add("holder", &ItemInfo::holder);
    f.Add("meshFilter", &ItemInfo::meshFilter);
    f.Message("Select", &ItemInfo::Select);
}

}  // namespace game
