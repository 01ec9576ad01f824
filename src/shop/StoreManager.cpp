#include "shop/StoreManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "services/LoaderService.h"

namespace game {

namespace {

// The spinner goes on at the start of a sale and off at its end, on every way out.
class SpinnerDuringSale {
public:
    SpinnerDuringSale() {
        if (LoaderService* loader = LoaderService::Instance.Get()) loader->Show();
    }
    ~SpinnerDuringSale() {
        if (LoaderService* loader = LoaderService::Instance.Get()) loader->Hide();
    }
    SpinnerDuringSale(const SpinnerDuringSale&) = delete;
    SpinnerDuringSale& operator=(const SpinnerDuringSale&) = delete;
};

}  // namespace

void NonConsumableProduct::Members(platform::RecordFields<NonConsumableProduct>& m) {
    m.Add("id", &NonConsumableProduct::id)
        .Add("currencyType", &NonConsumableProduct::currencyType)
        .Add("price", &NonConsumableProduct::price)
        .Add("virtualCurrencyID", &NonConsumableProduct::virtualCurrencyID);
}

void VirtualCurrency::Members(platform::RecordFields<VirtualCurrency>& m) { m.Add("id", &VirtualCurrency::id); }

void StoreManager::OnCreate() { instance.Register(*this); }

void StoreManager::OnStart() {
    for (NonConsumableProduct& product : nonConsumableProducts)
        if (product.virtualCurrencyID.empty()) product.virtualCurrencyID = DEFAULT_VIRTUAL_CURENCY;
}

int StoreManager::GetBalance(const std::string& id) {
    const platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("StoreManager: no stored settings are open; the balance of \"" + id + "\" reads 0");
        return 0;
    }
    return settings->GetInt(id);
}

void StoreManager::GiveProduct(const std::string& id, int amount) {
    platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("StoreManager: no stored settings are open; " + std::to_string(amount) +
                            " could not be given to \"" + id + "\"");
        OnPurchaseComplete.Raise(id, false);
        return;
    }
    // A sum past the int range would wrap a huge balance into a negative one; it stops at the edge.
    const int64_t sum = static_cast<int64_t>(settings->GetInt(id)) + amount;
    const int64_t clamped = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (clamped != sum)
        platform::Log::Line("StoreManager: \"" + id + "\" would pass the largest storable number; it stays at " +
                            std::to_string(clamped));
    settings->SetInt(id, static_cast<int>(clamped));
    OnPurchaseComplete.Raise(id, true);
}

bool StoreManager::IsPurchased(const std::string& id) {
    const platform::Settings* settings = platform::Settings::Current();
    return settings != nullptr && settings->GetInt(id) == 1;
}

const NonConsumableProduct* StoreManager::FindCoinItem(const std::string& id) {
    const StoreManager* ledger = instance.Get();
    if (ledger == nullptr) return nullptr;
    for (const NonConsumableProduct& product : ledger->nonConsumableProducts)
        if (product.id == id && product.currencyType == CurrencyType::VIRTUAL) return &product;
    return nullptr;
}

void StoreManager::Buy(const std::string& id) {
    bool success = false;
    std::string soldId;
    {
        SpinnerDuringSale spinner;
        const NonConsumableProduct* product = FindCoinItem(id);
        if (product == nullptr) {
            if (!instance) platform::Log::Line("StoreManager: there is no ledger in the scene; \"" + id + "\" was not bought");
            return;
        }
        // A copy: the raise below may reach handlers that change the ledger's list.
        const NonConsumableProduct item = *product;
        soldId = item.id;
        // Start-up fills the key; an entry added later may still lack it.
        const std::string balanceKey = item.virtualCurrencyID.empty() ? DEFAULT_VIRTUAL_CURENCY : item.virtualCurrencyID;
        platform::Settings* settings = platform::Settings::Current();
        if (settings == nullptr) {
            platform::Log::Line("StoreManager: no stored settings are open; \"" + id + "\" was not bought");
        } else if (item.price < 0) {
            // Coins enter only through GiveProduct: a negative price would pay the player for buying.
            platform::Log::Line("StoreManager: \"" + id + "\" has the negative price " + std::to_string(item.price) +
                                "; it was not sold");
        } else if (balanceKey == item.id) {
            // The item's ownership flag and its balance would overwrite each other.
            platform::Log::Line("StoreManager: \"" + id + "\" is also the name of the balance it is paid from; it was not sold");
        } else {
            const int balance = settings->GetInt(balanceKey);
            // In 64 bits, so that a very negative balance cannot wrap into a positive one.
            const int64_t left = static_cast<int64_t>(balance) - item.price;
            if (left >= 0) {
                settings->SetInt(item.id, 1);
                settings->SetInt(balanceKey, static_cast<int>(left));
                success = true;
            }
        }
    }
    OnPurchaseComplete.Raise(soldId, success);
}

void StoreManager::Fields(platform::FieldList<StoreManager>& f) {
    f.Add("currencies", &StoreManager::currencies);
    f.Add("nonConsumableProducts", &StoreManager::nonConsumableProducts);
}

}  // namespace game
