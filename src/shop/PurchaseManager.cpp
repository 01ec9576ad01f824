/*
 * Turns a pick of a shop card into a purchase, a stored selection and an event, and resolves item
 * ids to templates or pictures. Ownership and coins are read from StoreManager each time, while a
 * group's selection is a string in the settings under the group's key. StoreManager::Buy raises
 * its completion event before it returns, so once OnStart has subscribed, the coin displays are
 * refreshed by then. Buy reports nothing to its caller, so the code asks IsPurchased afterwards.
 */
#include "shop/PurchaseManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "shop/UIGamePlayCurrency.h"
#include "shop/UIPurchasePageCurrency.h"

namespace game {

namespace {

// Without open settings this reads as empty, which the callers treat as no selection stored.
std::string StoredString(const std::string& key) {
    const platform::Settings* settings = platform::Settings::Current();
    return settings == nullptr ? std::string() : settings->GetString(key);
}

void StoreString(const std::string& key, const std::string& value) {
    if (platform::Settings* settings = platform::Settings::Current()) settings->SetString(key, value);
}

int Coins() { return StoreManager::GetBalance(StoreManager::DEFAULT_VIRTUAL_CURENCY); }

// The coin items not owned yet, each id once, in the ledger's order.
std::vector<std::string> CoinItemsNotOwned() {
    std::vector<std::string> ids;
    const StoreManager* ledger = StoreManager::instance.Get();
    if (ledger == nullptr) return ids;
    for (const NonConsumableProduct& product : ledger->nonConsumableProducts) {
        if (product.currencyType != CurrencyType::VIRTUAL || StoreManager::IsPurchased(product.id)) continue;
        // The ledger's list may name an id twice; one entry for each keeps the chances in the
        // random pick equal.
        if (std::find(ids.begin(), ids.end(), product.id) == ids.end()) ids.push_back(product.id);
    }
    return ids;
}

}  // namespace

void PurchaseManager::OnCreate() { Instance.Register(*this); }

void PurchaseManager::OnStart() {
    // Zero stands for not subscribed: ShopEvent hands out tokens from 1 on, so a repeated start
    // adds no second handler.
    if (subscription_ == 0)
        subscription_ = StoreManager::OnPurchaseComplete.Add(
            [self = Self<PurchaseManager>()](const std::string& id, bool success) {
                if (self) self->OnPurchaseComplete(id, success);
            });
    // Granted after subscribing, so that the event GiveProduct raises for a new grant already
    // reaches the coin displays.
    GrantDefault(DEFAULT_CHARACTER);
    GrantDefault(DEFAULT_STICK);
}

void PurchaseManager::OnDestroy() {
    StoreManager::OnPurchaseComplete.Remove(subscription_);
    subscription_ = 0;
}

// Owned means a stored 1 exactly, and GiveProduct adds to what is there. A stored 3 goes to 0 and
// then to 1; an item already at 1 is left alone, since another grant would make it 2 and end the
// ownership.
void PurchaseManager::GrantDefault(const std::string& id) {
    if (StoreManager::IsPurchased(id)) return;
    platform::Settings* settings = platform::Settings::Current();
    if (settings != nullptr && settings->GetInt(id) != 0) {
        // Adding 1 to anything but 0 would not make the item owned.
        platform::Log::Line("PurchaseManager: \"" + id + "\" held " + std::to_string(settings->GetInt(id)) +
                            ", which is no ownership; it starts again from 0");
        settings->SetInt(id, 0);
    }
    StoreManager::GiveProduct(id, 1);
}

// An owned item is selected at once. One not owned returns without an event when ignoreBuying is
// set; otherwise its purchase is tried if the balance reaches ITEM_PRICE. That constant is only
// the entry check, as the ledger charges the product's own price: with 120 coins and a price of
// 150 the check passes, Buy refuses, and the event carries true for the shortage.
void PurchaseManager::Select(ItemInfo& info, bool ignoreBuying) {
    const std::string id = info.Id();
    bool notEnoughCurrency = false;
    if (StoreManager::IsPurchased(id)) {
        Unlock(info);
        SetLastSelectedItem(info);
    } else if (ignoreBuying) {
        return;
    } else if (Coins() >= ITEM_PRICE) {
        // Tested before Buy, which raises no event for an id without a coin entry; the pick would
        // otherwise be reported below as a shortage of coins.
        if (StoreManager::FindCoinItem(id) == nullptr) {
            platform::Log::Line("PurchaseManager: \"" + id + "\" is not sold for coins; nothing was bought");
            return;
        }
        StoreManager::Buy(id);
        // The ledger may still refuse (a price above the balance): the item then stays locked.
        if (StoreManager::IsPurchased(id)) {
            Unlock(info);
            SetLastSelectedItem(info);
        } else {
            notEnoughCurrency = true;
        }
    } else {
        notEnoughCurrency = true;
    }
    // Raised after the selection is stored, because SelectedRibbon reads the stored id again in
    // its handler.
    OnSelectItem.Raise(info, notEnoughCurrency);
}

void PurchaseManager::Lock(ItemInfo& info) {
    if (info.locker) info.locker->SetActive(true);
}

void PurchaseManager::Unlock(ItemInfo& info) {
    if (info.locker) info.locker->SetActive(false);
}

void PurchaseManager::SetLastSelectedItem(ItemInfo& info) {
    if (info.key.empty()) {
        platform::Log::Line("PurchaseManager: \"" + info.Id() + "\" names no group key; its selection is not stored");
        return;
    }
    StoreString(info.key, info.Id());
    platform::Log::Line(info.key + " item name " + info.Id());
}

// Both arguments are ignored: the balance is read anew, so after a refused sale the displays get
// the unchanged number.
void PurchaseManager::OnPurchaseComplete(const std::string& /*id*/, bool /*success*/) {
    const int balance = Coins();
    UIGamePlayCurrency::UpdateCurrency(balance);
    UIPurchasePageCurrency::UpdateCurrency(balance);
}

// Compares the balance with ITEM_PRICE and not with the items' own prices, so true does not
// promise that Buy will succeed.
bool PurchaseManager::IsCharacterAvailable() const { return Coins() >= ITEM_PRICE && !CoinItemsNotOwned().empty(); }

platform::Ref<ItemInfo> PurchaseManager::UnlockRandomCharacter(const std::string& path, const std::string& /*key*/) {
    // Rebuilt on each call, so items bought since the last one are not drawn again.
    notPurchasedItemList = CoinItemsNotOwned();
    if (notPurchasedItemList.empty()) {
        platform::Log::Line("PurchaseManager: every item is owned already; nothing was bought");
        return {};
    }
    // Both bounds are inclusive, hence the minus 1; on an empty list that would wrap to the
    // largest size_t, which the return above prevents.
    std::uniform_int_distribution<size_t> pick(0, notPurchasedItemList.size() - 1);
    const std::string id = notPurchasedItemList[pick(random_)];
    StoreManager::Buy(id);
    platform::Log::Line(id);
    if (!StoreManager::IsPurchased(id)) {
        platform::Log::Line("PurchaseManager: \"" + id + "\" could not be bought; no item is given");
        return {};
    }
    const platform::TemplateRef item = GetGameObjectFromResource(path, "", id);
    if (!item) return {};
    ItemInfo* info = item.root->GetComponent<ItemInfo>();
    if (info == nullptr) {
        platform::Log::Line("PurchaseManager: the template \"" + path + id + "\" has no ItemInfo");
        return {};
    }
    return info->Self<ItemInfo>();
}

void PurchaseManager::CheckLockUnlock(const std::vector<platform::Ref<platform::GameObject>>& items) {
    for (const platform::Ref<platform::GameObject>& item : items) {
        ItemInfo* info = item ? item->GetComponent<ItemInfo>() : nullptr;
        if (info == nullptr) continue;
        if (StoreManager::IsPurchased(info->Id()))
            Unlock(*info);
        else
            Lock(*info);
    }
}

// On first use the default is written back, so later reads of the key find it stored.
// GetLastSelectedItem falls back to its default without writing.
std::string PurchaseManager::GetCurrentItemId(const std::string& key, const std::string& defaultItem) {
    const std::string stored = StoredString(key);
    platform::Log::Line("ITEM ID " + stored);
    if (!stored.empty()) return stored;
    StoreString(key, defaultItem);
    return defaultItem;
}

// Falls back to the default without storing it. A template is looked for before a picture, so an
// id with both a .json and a .png yields the template; the result has at most one of its two
// members filled.
ItemResource PurchaseManager::GetCurrentItemInfo(const std::string& path, const std::string& key,
                                                 const std::string& defaultItem) {
    const std::string stored = StoredString(key);
    platform::Log::Line("ITEM ID " + stored);
    const std::string id = stored.empty() ? defaultItem : stored;
    platform::Log::Line(id);
    platform::AssetLibrary& assets = GetEngine().Assets();
    const std::string at = path + id;
    if (assets.Exists(at + ".json")) return {GetGameObjectFromResource(path, key, id), std::nullopt};
    if (assets.Exists(at + ".png") || assets.Exists(at + ".svg")) return {{}, GetTextureFromResource(path, key, id)};
    platform::Log::Line("PurchaseManager: there is no resource at assets/" + at);
    return {};
}

platform::TemplateRef PurchaseManager::GetGameObjectFromResource(const std::string& path, const std::string& /*key*/,
                                                                const std::string& itemId) {
    return GetEngine().Assets().LoadTemplateAt(path + itemId + ".json");
}

// Takes itemId before key, the reverse of GetGameObjectFromResource; all are strings, so the
// compiler cannot catch a swap.
platform::TemplateRef PurchaseManager::GetItemInfo(const std::string& path, const std::string& itemId,
                                                   const std::string& key) {
    return GetGameObjectFromResource(path, key, itemId);
}

std::optional<platform::AssetPath> PurchaseManager::GetTextureFromResource(const std::string& path,
                                                                           const std::string& /*key*/,
                                                                           const std::string& itemId) {
    const platform::AssetLibrary& assets = GetEngine().Assets();
    // With neither file present the .png name is still the one requested.
    const std::string at = path + itemId;
    // A PNG wins over an SVG of the same name.
    return assets.LoadPicture(assets.Exists(at + ".png") || !assets.Exists(at + ".svg") ? at + ".png" : at + ".svg");
}

std::string PurchaseManager::GetLastSelectedItem(const std::string& key, const std::string& defaultItem) const {
    const std::string stored = StoredString(key);
    return stored.empty() ? defaultItem : stored;
}

// Empty references are skipped, also for the fallback: given an empty one, A and B, and a stored
// id that matches neither, A is returned. The result is empty only when no reference in the list
// is set.
platform::Ref<ItemInfo> PurchaseManager::GetLastSelectedItem(const std::vector<platform::Ref<ItemInfo>>& infos,
                                                            const std::string& key) const {
    const std::string stored = StoredString(key);
    platform::Ref<ItemInfo> first;
    for (const platform::Ref<ItemInfo>& info : infos) {
        if (!info) continue;
        if (!first) first = info;
        if (!stored.empty() && info->Id() == stored) return info;
    }
    if (!first) platform::Log::Line("PurchaseManager: no items were given for the group \"" + key + "\"");
    return first;
}

// With a padding.x of 200 the third item, index 2, gives -400. Empty slots still count, so they do
// not shift the items after them. An unknown id gives 0, the same as the first item.
float PurchaseManager::GetItemXPos(const ScrollRectSnap& snap, const std::string& id) const {
    for (size_t i = 0; i < snap.items.size(); ++i)
        if (snap.items[i] && snap.items[i]->Name() == id) return -snap.padding.x * static_cast<float>(i);
    return 0.0f;
}

void PurchaseManager::Fields(platform::FieldList<PurchaseManager>& /*f*/) {}

}  // namespace game
