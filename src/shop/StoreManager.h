#pragma once

#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "shop/ShopEvent.h"

namespace game {

// A handler of the ledger's change event: the id that changed and whether the change succeeded.
using PurchaseCompleteEvent = ShopEvent<const std::string&, bool>;
using PurchaseComplete = PurchaseCompleteEvent::Handler;

// How an item is paid for. An item with any other value (0 in scene data) is not sold by the ledger.
enum class CurrencyType : int {
    VIRTUAL = 1,  // sold for coins
};

// One item the player can own.
struct NonConsumableProduct {
    std::string id;  // the item's scene-object name, also its ownership key
    CurrencyType currencyType{};
    int price = 0;
    std::string virtualCurrencyID;  // the balance the price is taken from; "" becomes the coin balance at start

    static void Members(platform::RecordFields<NonConsumableProduct>& m);
};

// A currency's name; scene data only.
struct VirtualCurrency {
    std::string id;

    static void Members(platform::RecordFields<VirtualCurrency>& m);
};

// The coin ledger. The stored settings are its only truth, so reading needs no instance; selling
// needs the registered ledger's item list.
class StoreManager final : public platform::Component {
public:
    // The stored-settings key of the coin balance.
    static constexpr const char* DEFAULT_VIRTUAL_CURENCY = "VIRTUAL_CURRENCY";

    static inline platform::InstanceSlot<StoreManager> instance;

    // Raised at the end of every change the ledger makes.
    static inline PurchaseCompleteEvent OnPurchaseComplete;

    std::vector<VirtualCurrency> currencies;
    std::vector<NonConsumableProduct> nonConsumableProducts;  // in scene order; the first of an id wins

    void OnCreate() override;
    // Fills every empty virtualCurrencyID with the coin balance's key.
    void OnStart() override;

    // The stored int under `id`; 0 when it is missing or no settings are open.
    static int GetBalance(const std::string& id);
    // Adds `amount` to the stored int under `id` (coins, or 1 to grant an item), then raises
    // OnPurchaseComplete(id, true).
    static void GiveProduct(const std::string& id, int amount);
    // True exactly when the stored int under `id` is 1.
    static bool IsPurchased(const std::string& id);
    // Sells the coin item `id` when its balance covers the price, with the spinner on for the
    // length of the call, then raises OnPurchaseComplete with the outcome. An id the ledger does
    // not sell for coins changes nothing and raises nothing.
    static void Buy(const std::string& id);
    // The first entry of the registered ledger with this id that is sold for coins; null when
    // there is none or no ledger is registered.
    static const NonConsumableProduct* FindCoinItem(const std::string& id);

    static void Fields(platform::FieldList<StoreManager>& f);
};

}  // namespace game
