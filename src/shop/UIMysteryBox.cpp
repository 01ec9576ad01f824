/*
 * Keeps the mystery box button in step with the catalogue's answer on whether a character can be
 * had. Ledger changes, picks, switching on and scene start all end in Refresh, which works the
 * answer out anew and stores nothing.
 */
#include "shop/UIMysteryBox.h"

#include "platform/data/FieldList.h"

namespace game {

void UIMysteryBox::OnEnable() {
    if (!subscribed_) {
        const platform::Ref<UIMysteryBox> self = Self<UIMysteryBox>();
        ledger_ = StoreManager::OnPurchaseComplete.Add([self](const std::string&, bool) {
            if (UIMysteryBox* box = self.Get()) box->Refresh();
        });
        picks_ = PurchaseManager::OnSelectItem.Add([self](ItemInfo&, bool) {
            if (UIMysteryBox* box = self.Get()) box->Refresh();
        });
        subscribed_ = true;
    }
    Refresh();
}

void UIMysteryBox::OnDisable() {
    if (!subscribed_) return;
    StoreManager::OnPurchaseComplete.Remove(ledger_);
    PurchaseManager::OnSelectItem.Remove(picks_);
    subscribed_ = false;
}

void UIMysteryBox::OnStart() { Refresh(); }

void UIMysteryBox::Refresh() {
    if (!button) return;
    const PurchaseManager* catalogue = PurchaseManager::Instance.Get();
    const bool available = catalogue != nullptr && catalogue->IsCharacterAvailable();
    // Touches the object only on a real change, so repeated events do not switch it again. Without
    // a catalogue the button is hidden.
    if (button->ActiveSelf() != available) button->SetActive(available);
}

void UIMysteryBox::Fields(platform::FieldList<UIMysteryBox>& f) { f.Add("button", &UIMysteryBox::button); }

}  // namespace game
