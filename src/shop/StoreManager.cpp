#include "shop/StoreManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/log/Log.h"
#include "platform/storage/Settings.h"

namespace game {

PurchaseCompleteEvent::Subscription PurchaseCompleteEvent::Add(PurchaseComplete handler) {
    const Subscription subscription = ++lastId_;
    if (handler) handlers_.emplace_back(subscription, std::move(handler));
    return subscription;
}

void PurchaseCompleteEvent::Remove(Subscription subscription) {
    std::erase_if(handlers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

bool PurchaseCompleteEvent::Has(Subscription subscription) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [subscription](const auto& entry) { return entry.first == subscription; });
}

void PurchaseCompleteEvent::Raise(const std::string& id, bool success) const {
    // A snapshot, so handlers may change the list while it is walked.
    const auto snapshot = handlers_;
    for (const auto& [subscription, handler] : snapshot)
        if (Has(subscription)) handler(id, success);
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

}  // namespace game
